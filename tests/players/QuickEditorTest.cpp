/*
 * Tests the quick tab of the own deck, which writes numbered entries into the same V and R slots
 * as the list editor but counts them with xprefV and xprefR. One flag, VoR, decides which kind is
 * added and shown, and the switch changes it together with the pictures, the animation and the
 * view. Adding, clearing and refreshing are separate operations that the controls combine, so some
 * tests call them directly to see what each does alone. The last test covers the truth suggestions
 * and how one becomes the text being typed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"
#include "players/InfinityVoR.h"
#include "tests/players/OwnDeckFixture.h"

namespace {

bool Playing(Harness& h, const char* name) { return h.Get<engine::Animation>(name)->IsPlaying(); }

}  // namespace

// The number in the text is the slot's own, so an empty add still uses up a slot: the third add
// stores "3.- " with a line break and moves the counter to 3.
TEST(QuickEditor, EntriesAreNumberedSlotsOfTheirOwnCounterShownInSlotOrder) {
  OwnDeckFixture f;
  f.OpenQuick();
  for (const char* t : {"Tell a secret", "Who do you miss?", ""}) f.QuickAdd(t);
  EXPECT_EQ(f.Str("V1"), "1.- Tell a secret\n");
  EXPECT_EQ(f.Str("V2"), "2.- Who do you miss?\n");
  EXPECT_EQ(f.Str("V3"), "3.- \n") << "an empty add is the number alone";
  EXPECT_EQ(f.Int(keys::xprefV), 3);
  for (auto key : {keys::countVreal, keys::verdacount}) EXPECT_EQ(f.Int(key), 0) << "the list editor's counters stay";
  EXPECT_EQ(f.h.Text("showTxt"), "1.- Tell a secret\n2.- Who do you miss?\n3.- \n");
  // av holds the key of the last truth written. ar still has its starting value, since no dare has
  // been added.
  EXPECT_EQ(f.Quick().av, "V3");
  EXPECT_EQ(f.Quick().ar, "R ");
  EXPECT_TRUE(engine::Log::Contains("añadio verdades"));
  EXPECT_TRUE(engine::Log::Contains("toco añadir"));

  // The operation alone leaves the field and the view as they are; the add control refreshes the view.
  f.h.Get<engine::InputField>("Text Input")->SetText("typed");
  // Stores the fourth entry and nothing more; MosVoRCreados below is what empties the field and
  // rebuilds the view.
  f.Quick().AñadeVoR();
  EXPECT_EQ(f.h.Get<engine::InputField>("Text Input")->text, "typed");
  EXPECT_EQ(f.h.Text("showTxt"), "1.- Tell a secret\n2.- Who do you miss?\n3.- \n");
  f.Quick().MosVoRCreados();
  EXPECT_EQ(f.h.Get<engine::InputField>("Text Input")->text, "");
  // The last entry is ten characters long: four for "4.- ", five for "typed" and one for the line
  // break.
  EXPECT_EQ(f.h.Text("showTxt").substr(f.h.Text("showTxt").size() - 10), "4.- typed\n");
}

TEST(QuickEditor, TheSwitchShowsOneKindWithItsPicturesAndAnimation) {
  OwnDeckFixture f;
  f.OpenQuick();
  AñadirVoR& q = f.Quick();
  EXPECT_TRUE(q.VoR) << "it starts on truths";
  f.QuickAdd("truth");
  ASSERT_TRUE(f.h.Tap("Button Change Reto"));
  // The flag is down before the dare is added, so the text goes to R1 while V1 keeps its truth,
  // which reappears on switching back.
  EXPECT_FALSE(q.VoR);
  EXPECT_EQ(f.h.Text("showTxt"), "") << "no dares yet";
  f.QuickAdd("dare");
  EXPECT_EQ(f.Str("R1"), "1.- dare\n");
  EXPECT_EQ(q.ar, "R1");
  EXPECT_EQ(f.h.Text("showTxt"), "1.- dare\n");
  EXPECT_EQ(f.h.Get<engine::Image>("InputField General")->sprite, q.inputReto);
  EXPECT_EQ(f.h.Get<engine::Image>("Combo Tex view VoR")->sprite, q.panelReto);
  EXPECT_TRUE(Playing(f.h, "Button Change Reto"));
  EXPECT_FALSE(Playing(f.h, "Button Change Verdad"));
  ASSERT_TRUE(f.h.Tap("Button Change Verdad"));
  EXPECT_EQ(f.h.Text("showTxt"), "1.- truth\n");
  EXPECT_EQ(f.h.Get<engine::Image>("InputField General")->sprite, q.inputVerdad);
  EXPECT_EQ(f.h.Get<engine::Image>("Combo Tex view VoR")->sprite, q.panelVerd);
  EXPECT_TRUE(Playing(f.h, "Button Change Verdad"));
  EXPECT_FALSE(Playing(f.h, "Button Change Reto"));
}

TEST(QuickEditor, CheckIniAppliesTheCurrentKindTenSecondsLater) {
  OwnDeckFixture f;
  // Stored before the tab opens, so the late check has a dare to show at the end.
  f.h.Prefs().SetString("R1", "1.- stored\n");
  f.h.Prefs().SetInt(keys::xprefR, 1);
  f.OpenQuick();
  f.h.AdvanceGame(AñadirVoR::kCheckDelay + 0.5);  // the check of the tab's start is done
  AñadirVoR& q = f.Quick();
  // Writing the flag alone changes nothing on screen; the pictures stay on truths until the
  // delayed check reads it.
  q.VoR = false;  // changed behind the switch's back
  q.CheckIni();
  // 0.1 s before the delay ends the truth picture is still there, and the next 0.2 s carries the
  // check past it.
  f.h.AdvanceGame(AñadirVoR::kCheckDelay - 0.1);
  EXPECT_EQ(f.h.Get<engine::Image>("InputField General")->sprite, q.inputVerdad);
  f.h.AdvanceGame(0.2);
  EXPECT_EQ(f.h.Get<engine::Image>("InputField General")->sprite, q.inputReto);
  EXPECT_EQ(f.h.Get<engine::Image>("Combo Tex view VoR")->sprite, q.panelReto);
  EXPECT_TRUE(Playing(f.h, "Button Change Reto"));
  EXPECT_EQ(f.h.Text("showTxt"), "1.- stored\n");
}

TEST(QuickEditor, TheClearEmptiesBothKindsUpToTheirCountersAfterAQuestion) {
  // The list editor fills V1 to V3 while the quick counter is still 0, so the quick entries "a"
  // and "b" land on V1 and V2 and replace what was listed there. With that counter at 2, the clear
  // stops before V3.
  OwnDeckFixture f({{"listed one", "listed two", "listed three"}, {}});
  f.OpenQuick();
  f.QuickAdd("a");
  f.QuickAdd("b");
  f.h.Tap("Button Change Reto");
  f.QuickAdd("c");
  f.h.Tap("Button Change Verdad");

  f.Quick().EliminarV();
  for (const char* key : {"V1", "V2", "R1"}) EXPECT_EQ(f.Str(key), "") << key;
  EXPECT_EQ(f.Str("V3"), "listed three") << "only the slots up to the counter";
  EXPECT_EQ(f.Int(keys::xprefV), 0);
  EXPECT_EQ(f.Int(keys::xprefR), 0);
  EXPECT_EQ(f.Int(keys::countVreal), 3) << "the list editor's counters stay";
  EXPECT_EQ(f.h.Text("showTxt"), "1.- a\n2.- b\n") << "the operation does not refresh the view";
  // The counter went back to 0, so the next entry is numbered 1 and takes V1.
  f.QuickAdd("again");
  EXPECT_EQ(f.Str("V1"), "1.- again\n");

  // The control asks first; no keeps everything, yes clears and shows the empty view.
  ASSERT_TRUE(f.h.Tap("Borrar Rapido"));
  EXPECT_TRUE(f.h.Visible("Confirmar Borrado"));
  ASSERT_TRUE(f.h.Tap("No Borrar"));
  f.h.AdvanceGame(1);
  EXPECT_EQ(f.Str("V1"), "1.- again\n");
  f.h.Tap("Borrar Rapido");
  ASSERT_TRUE(f.h.Tap("Si Borrar"));
  EXPECT_EQ(f.Str("V1"), "");
  EXPECT_EQ(f.h.Text("showTxt"), "");
  EXPECT_TRUE(f.h.Visible("Vacio Rapido"));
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
  // Starts in a different mode, so a refused play can be told from one that sets the own deck's
  // mode.
  f.h.Prefs().SetInt(keys::Modo, mode::Divertido);
  f.h.Prefs().SetInt(keys::IdiomaIni, 1);
  f.OpenQuick();
  // The same text each time: repeats count as separate entries, since the check goes by the
  // counters.
  for (int i = 0; i < c.truths; ++i) f.QuickAdd("t");
  f.h.Tap("Button Change Reto");
  for (int i = 0; i < c.dares; ++i) f.QuickAdd("d");
  ASSERT_TRUE(f.h.Tap("Jugar Rapido"));
  f.h.Frame();
  EXPECT_EQ(f.Int(keys::Modo), c.plays ? mode::Anadir : mode::Divertido);
  EXPECT_EQ(f.h.SceneIndex(), c.plays ? scene::Menu : kTestScene);
  if (!c.plays) {
    EXPECT_TRUE(Playing(f.h, "Fila Rapida")) << "the hint on the field";
  }
}

// Two of one kind do not make up for one of the other, and more than two of each does no harm.
INSTANTIATE_TEST_SUITE_P(Counts, QuickPlayCheck,
                         ::testing::Values(PlayCheckCase{2, 1, false}, PlayCheckCase{1, 2, false},
                                           PlayCheckCase{0, 0, false}, PlayCheckCase{2, 2, true},
                                           PlayCheckCase{3, 5, true}));

TEST(QuickEditor, TheIdeaDrawsOnlyTheFirst29TruthsAndNeverPastAShortList) {
  OwnDeckFixture f;
  f.OpenQuick();
  auto& ideas = *f.h.Get<InfinityVoR>("Panel Rapido");
  ideas.verdades.clear();
  // Three more than the 29 that can be drawn, so ideas 30 to 32 must not turn up.
  for (int i = 1; i <= 32; ++i) ideas.verdades.push_back("idea " + std::to_string(i));
  std::set<std::string> seen;
  // An even draw over 29 ideas would show each about 52 times in 1500, so a missing one is very
  // unlikely to be chance.
  for (int i = 0; i < 1500; ++i) {
    ideas.GenerarVerdades();
    seen.insert(ideas.verdad->text);
  }
  EXPECT_EQ(seen.size(), 29u);
  EXPECT_EQ(seen.count("idea 30"), 0u);
  // With fewer than 29 ideas, the draw has to keep to the list's real length, here two.
  ideas.verdades = {"only", "two"};
  for (int i = 0; i < 50; ++i) {
    ideas.GenerarVerdades();
    EXPECT_TRUE(ideas.verdad->text == "only" || ideas.verdad->text == "two");
  }
  ideas.verdades.clear();
  ideas.GenerarVerdades();
  EXPECT_TRUE(ideas.verdad->text == "only" || ideas.verdad->text == "two") << "an empty list shows nothing new";

  // A suggestion taken becomes the truth being typed.
  ideas.verdades = {"Who here would you call at 3 a.m.?"};
  // Moves to dares first, so that taking the suggestion has to bring the tab back to truths.
  f.h.Tap("Button Change Reto");
  ASSERT_TRUE(f.h.Tap("Idea VoR"));
  ASSERT_TRUE(f.h.Tap("Sugerencia VoR"));
  EXPECT_TRUE(f.Quick().VoR);
  EXPECT_EQ(f.h.Get<engine::InputField>("Text Input")->text, "Who here would you call at 3 a.m.?");
}
