/*
 * Drives the quick tab of the own-deck editor and checks that it and the list tab work on one
 * shared deck. Truths live in the store's numbered V slots and dares in the R slots, with counters
 * beside them, so the tests compare slots, counters and the text on screen. Old or oversized data
 * is put in the store before OpenQuick, since opening the tab is what folds it into the deck.
 * After that, taps and QuickAdd change the deck, and game time has to pass where a check or a
 * question needs it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"
#include "game-state/StoredLimits.h"
#include "players/InfinityVoR.h"
#include "tests/players/OwnDeckFixture.h"

namespace {

// The name must belong to an object that carries an Animation, as the pointer from Get is used
// without a null check.
bool Playing(Harness& h, const char* name) { return h.Get<engine::Animation>(name)->IsPlaying(); }

}  // namespace

// The deck starts with two truths and two dares, so the first quick truth lands in V3 and the
// second in V4, and both truth counters end at 4.
TEST(QuickEditor, AddsToTheListTabsDeckAfterItsTopSlotAndShowsTheWholeDeck) {
  OwnDeckFixture f({{"A", "B"}, {"C", "D"}});
  f.OpenQuick();
  for (const char* t : {"Tell a secret", "Who do you miss?"}) f.QuickAdd(t);
  f.QuickAdd("   ");
  EXPECT_EQ(f.Str("V1"), "A") << "the list tab's entries stay";
  EXPECT_EQ(f.Str("V2"), "B");
  EXPECT_EQ(f.Str("V3"), "Tell a secret") << "stored as typed, with no number and no line feed";
  EXPECT_EQ(f.Str("V4"), "Who do you miss?");
  EXPECT_EQ(f.Str("V5"), "") << "a blank add adds nothing";
  EXPECT_EQ(f.Int(keys::countVreal), 4);
  EXPECT_EQ(f.Int(keys::verdacount), 4);
  // The view ends each entry with a line feed of its own; the stored texts have none.
  EXPECT_EQ(f.h.Text("showTxt"), "A\nB\nTell a secret\nWho do you miss?\n");
  // This is the slot of the last truth stored. The blank add came later and left it at V4.
  EXPECT_EQ(f.Quick().av, "V4");
  EXPECT_EQ(f.h.Get<engine::InputField>("Text Input")->text, "   ") << "a blank add leaves the field";
  EXPECT_TRUE(engine::Log::Contains("añadio verdades"));

  // The refused spaces are still in the field, so they are cleared before the dares are tried.
  f.h.Get<engine::InputField>("Text Input")->SetText("");
  f.h.Tap("Button Change Reto");
  f.QuickAdd("Sing");
  EXPECT_EQ(f.Str("R1"), "C");
  // Dares are numbered apart from truths: C and D hold R1 and R2, so the next free slot is R3
  // although four truths exist.
  EXPECT_EQ(f.Str("R3"), "Sing");
  EXPECT_EQ(f.h.Get<engine::InputField>("Text Input")->text, "") << "an added entry leaves the field empty";

  // Both tabs show the same deck.
  f.h.Tap("Pestaña Lista");
  EXPECT_EQ(f.RowTexts(VoR::Verdad), (std::vector<std::string>{"A", "B", "Tell a secret", "Who do you miss?"}));
  EXPECT_EQ(f.RowTexts(VoR::Reto), (std::vector<std::string>{"C", "D", "Sing"}));
}

TEST(QuickEditor, AFullListKeepsWhatWasTypedAndSaysSo) {
  OwnDeckFixture f;
  // The list is filled straight in the store before the tab opens, from t0 to kOwnListCapacity -
  // 1, so the very first quick add meets the limit.
  for (int i = 0; i < kOwnListCapacity; ++i) engine::NumberedList(f.h.Prefs(), keys::OwnTruths).Add("t" + std::to_string(i));
  f.OpenQuick();
  f.QuickAdd("one too many");
  EXPECT_EQ(f.Int(keys::verdacount), kOwnListCapacity);
  EXPECT_EQ(f.h.Get<engine::InputField>("Text Input")->text, "one too many");
  EXPECT_TRUE(f.h.Visible("Lleno Rapido"));
}

// A store left by an older build: quick entries numbered in their own slots, over and past the list's.
TEST(QuickEditor, AnOlderStoresQuickEntriesJoinTheDeckWithoutNumbers) {
  OwnDeckFixture f;
  engine::PreferenceStore& p = f.h.Prefs();
  // Slot by slot: V1 loses its number and line feed, V2 has neither and stays as it is, V3 is
  // cleaned like V1, and V4 has nothing left after its number.
  p.SetString("V1", "1.- old quick\n");
  p.SetString("V2", "Listed");
  p.SetString("V3", "3.- past the top\n");
  p.SetString("V4", "4.- \n");
  // The list's own counters stop at 2 and only the quick counter reaches 4, so V3 and V4 would be
  // lost if opening looked at the list's counters alone.
  p.SetInt(keys::countVreal, 2);
  p.SetInt(keys::verdacount, 2);
  p.SetInt(keys::xprefV, 4);
  f.OpenQuick();
  EXPECT_EQ(f.h.Text("showTxt"), "old quick\nListed\npast the top\n");
  // The two counters differ on purpose: countVreal is the highest slot in use or freed, here 4,
  // and verdacount is the number of entries, here 3 because V4 was emptied.
  EXPECT_EQ(f.Int(keys::countVreal), 4);
  EXPECT_EQ(f.Int(keys::verdacount), 3);
  EXPECT_EQ(f.Int(keys::xprefV), 0);
  EXPECT_EQ(f.Str("V4"), "") << "an empty quick entry is a free slot";
  f.h.Tap("Pestaña Lista");
  EXPECT_EQ(f.RowTexts(VoR::Verdad), (std::vector<std::string>{"old quick", "Listed", "past the top"}));
}

TEST(QuickEditor, AHugeStoredQuickCounterIsReadNoFurtherThanTheListsSlots) {
  OwnDeckFixture f;
  // A loop that trusted this counter would visit more than two thousand million slots, so the read
  // has to stop at kListSlots.
  f.h.Prefs().SetInt(keys::xprefV, std::numeric_limits<int>::max());
  f.h.Prefs().SetInt(keys::xprefR, std::numeric_limits<int>::max());
  f.h.Prefs().SetString("V2", "2.- kept\n");
  // This entry lies one slot past the bound and must not turn up in the view.
  f.h.Prefs().SetString("V" + std::to_string(stored::kListSlots + 1), "beyond the bound");
  f.OpenQuick();  // before: the view read slot after slot up to the counter, for minutes
  f.QuickAdd("new");
  // V1 is empty and gives no blank line; the entry in V2 shows without its number.
  EXPECT_EQ(f.h.Text("showTxt"), "kept\nnew\n");
  // The limit is one above kListSlots to leave room for the entry added after the slots were read.
  EXPECT_LE(f.Int(keys::countVreal), stored::kListSlots + 1);
  // The dares' counter is just as large but no R slot is filled, so this side must come out empty
  // and as quickly.
  f.h.Tap("Button Change Reto");
  EXPECT_EQ(f.h.Text("showTxt"), "");
}

TEST(QuickEditor, TheSwitchShowsOneKindWithItsPicturesAndAnimation) {
  OwnDeckFixture f;
  f.OpenQuick();
  AñadirVoR& q = f.Quick();
  EXPECT_TRUE(q.VoR) << "it starts on truths";
  f.QuickAdd("truth");
  ASSERT_TRUE(f.h.Tap("Button Change Reto"));
  EXPECT_FALSE(q.VoR);
  EXPECT_EQ(f.h.Text("showTxt"), "") << "no dares yet";
  f.QuickAdd("dare");
  EXPECT_EQ(f.Str("R1"), "dare");
  EXPECT_EQ(q.ar, "R1");
  EXPECT_EQ(f.h.Text("showTxt"), "dare\n");
  EXPECT_EQ(f.h.Get<engine::Image>("InputField General")->sprite, q.inputReto);
  EXPECT_EQ(f.h.Get<engine::Image>("Combo Tex view VoR")->sprite, q.panelReto);
  // Each switch has to start one button's animation and stop the other's, which is why both are
  // checked after both taps.
  EXPECT_TRUE(Playing(f.h, "Button Change Reto"));
  EXPECT_FALSE(Playing(f.h, "Button Change Verdad"));
  ASSERT_TRUE(f.h.Tap("Button Change Verdad"));
  EXPECT_EQ(f.h.Text("showTxt"), "truth\n");
  EXPECT_EQ(f.h.Get<engine::Image>("InputField General")->sprite, q.inputVerdad);
  EXPECT_EQ(f.h.Get<engine::Image>("Combo Tex view VoR")->sprite, q.panelVerd);
  EXPECT_TRUE(Playing(f.h, "Button Change Verdad"));
  EXPECT_FALSE(Playing(f.h, "Button Change Reto"));
}

TEST(QuickEditor, CheckIniAppliesTheCurrentKindTenSecondsLater) {
  OwnDeckFixture f;
  f.h.Prefs().SetString("R1", "1.- stored\n");
  f.h.Prefs().SetInt(keys::xprefR, 1);
  f.OpenQuick();
  // Opening the tab starts a check of its own. Were it still waiting, it would apply the new kind
  // early and spoil the timing below.
  f.h.AdvanceGame(AñadirVoR::kCheckDelay + 0.5);  // the check of the tab's start is done
  AñadirVoR& q = f.Quick();
  // Writing the field alone changes no picture; that is left to the delayed check.
  q.VoR = false;  // changed behind the switch's back
  q.CheckIni();
  // This stops 0.1 seconds short of the delay, where the truths' picture must still show. The next
  // 0.2 seconds end 0.1 past it.
  f.h.AdvanceGame(AñadirVoR::kCheckDelay - 0.1);
  EXPECT_EQ(f.h.Get<engine::Image>("InputField General")->sprite, q.inputVerdad);
  f.h.AdvanceGame(0.2);
  EXPECT_EQ(f.h.Get<engine::Image>("InputField General")->sprite, q.inputReto);
  EXPECT_EQ(f.h.Get<engine::Image>("Combo Tex view VoR")->sprite, q.panelReto);
  EXPECT_TRUE(Playing(f.h, "Button Change Reto"));
  EXPECT_EQ(f.h.Text("showTxt"), "stored\n");
}

// The list holds V1, V2 and R1 at the start, so the quick entries go to V3 and R2, and the clear
// has to reach entries from both tabs.
TEST(QuickEditor, TheClearEmptiesTheWholeDeckItShowsAfterAQuestion) {
  OwnDeckFixture f({{"listed one", "listed two"}, {"listed dare"}});
  f.OpenQuick();
  f.QuickAdd("a");
  f.h.Tap("Button Change Reto");
  f.QuickAdd("c");
  f.h.Tap("Button Change Verdad");

  // The control asks first; no keeps everything, yes clears and shows the empty view.
  ASSERT_TRUE(f.h.Tap("Borrar Rapido"));
  EXPECT_TRUE(f.h.Visible("Confirmar Borrado"));
  ASSERT_TRUE(f.h.Tap("No Borrar"));
  f.h.AdvanceGame(1);
  EXPECT_EQ(f.Str("V3"), "a");
  f.h.Tap("Borrar Rapido");
  ASSERT_TRUE(f.h.Tap("Si Borrar"));
  f.h.AdvanceGame(1);
  // The clear is tapped on the truths' side but takes the dares too, whichever tab they came from.
  for (const char* key : {"V1", "V2", "V3", "R1", "R2"}) EXPECT_EQ(f.Str(key), "") << key;
  // A counter left above 0 would send the next entry past the emptied slots; "again" landing in V1
  // below depends on this.
  for (auto key : {keys::countVreal, keys::verdacount, keys::countRreal, keys::retocount, keys::xprefV, keys::xprefR})
    EXPECT_EQ(f.Int(key), 0) << key;
  EXPECT_EQ(f.h.Text("showTxt"), "");
  EXPECT_TRUE(f.h.Visible("Vacio Rapido"));
  f.QuickAdd("again");
  EXPECT_EQ(f.Str("V1"), "again");
  f.h.Tap("Pestaña Lista");
  EXPECT_EQ(f.RowTexts(VoR::Verdad), std::vector<std::string>{"again"});
}

// quick truths, quick dares, starts the own deck
struct PlayCheckCase {
  int truths, dares;
  bool plays;
};

class QuickPlayCheck : public ::testing::TestWithParam<PlayCheckCase> {};

TEST_P(QuickPlayCheck, NeedsTwoOfEachByItsOwnCounters) {
  const PlayCheckCase& c = GetParam();
  OwnDeckFixture f;
  // Modo starts on another deck, so a refused start can be told from one that wrote Anadir.
  f.h.Prefs().SetInt(keys::Modo, mode::Divertido);
  f.h.Prefs().SetInt(keys::IdiomaIni, 1);
  f.OpenQuick();
  // The entries of a kind all have the same text, so the case of two and two also shows that
  // duplicates count.
  for (int i = 0; i < c.truths; ++i) f.QuickAdd("t");
  f.h.Tap("Button Change Reto");
  for (int i = 0; i < c.dares; ++i) f.QuickAdd("d");
  // The tap succeeds even when the deck is too short: the control stays usable and the refusal
  // comes after it, with the hint.
  ASSERT_TRUE(f.h.Tap("Jugar Rapido"));
  f.h.Frame();
  EXPECT_EQ(f.Int(keys::Modo), c.plays ? mode::Anadir : mode::Divertido);
  EXPECT_EQ(f.h.SceneIndex(), c.plays ? scene::Menu : kTestScene);
  if (!c.plays) {
    EXPECT_TRUE(Playing(f.h, "Fila Rapida")) << "the hint on the field";
  }
}

// The first two cases hold three entries yet are refused, as two of one kind do not make up for
// one of the other. Two and two is the least that plays.
INSTANTIATE_TEST_SUITE_P(Counts, QuickPlayCheck,
                         ::testing::Values(PlayCheckCase{2, 1, false}, PlayCheckCase{1, 2, false},
                                           PlayCheckCase{0, 0, false}, PlayCheckCase{2, 2, true},
                                           PlayCheckCase{3, 5, true}));

TEST(QuickEditor, TheIdeaDrawsOnlyTheFirst29TruthsAndNeverPastAShortList) {
  OwnDeckFixture f;
  f.OpenQuick();
  auto& ideas = *f.h.Get<InfinityVoR>("Panel Rapido");
  ideas.verdades.clear();
  for (int i = 1; i <= 32; ++i) ideas.verdades.push_back("idea " + std::to_string(i));
  std::set<std::string> seen;
  // With an even draw over 29 entries, the chance that 1500 tries miss any of them is far below
  // one in a billion, so the exact count is a steady check.
  for (int i = 0; i < 1500; ++i) {
    ideas.GenerarVerdades();
    seen.insert(ideas.verdad->text);
  }
  EXPECT_EQ(seen.size(), 29u);
  EXPECT_EQ(seen.count("idea 30"), 0u);
  ideas.verdades = {"only", "two"};
  // A draw over 29 places would soon run past the end of a list of two, so the range has to shrink
  // with the list.
  for (int i = 0; i < 50; ++i) {
    ideas.GenerarVerdades();
    EXPECT_TRUE(ideas.verdad->text == "only" || ideas.verdad->text == "two");
  }
  ideas.verdades.clear();
  ideas.GenerarVerdades();
  EXPECT_TRUE(ideas.verdad->text == "only" || ideas.verdad->text == "two") << "an empty list shows nothing new";

  // A suggestion taken becomes the truth being typed.
  ideas.verdades = {"Who here would you call at 3 a.m.?"};
  // With a single entry the draw is certain, so the text expected in the field at the end is
  // known.
  ASSERT_TRUE(f.h.Tap("Idea VoR"));
  f.h.Tap("Button Change Reto");
  EXPECT_FALSE(f.h.Visible("Idea VoR")) << "before: the dares side offered questions";
  EXPECT_FALSE(f.h.Visible("Sugerencia VoR"));
  f.h.Tap("Button Change Verdad");
  // Changing to the dares hid the suggestion, so it has to be asked for again before it can be
  // taken.
  ASSERT_TRUE(f.h.Tap("Idea VoR"));
  // Taking the suggestion must replace this text and not add to it.
  f.h.Get<engine::InputField>("Text Input")->SetText("half typed");
  ASSERT_TRUE(f.h.Tap("Sugerencia VoR"));
  EXPECT_TRUE(f.Quick().VoR);
  EXPECT_EQ(f.h.Get<engine::InputField>("Text Input")->text, "Who here would you call at 3 a.m.?");
}
