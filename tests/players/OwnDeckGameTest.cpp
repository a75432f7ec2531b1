/*
 * Checks how the own deck reaches a game: which stored entries the game scene reads, and how the
 * menu leads to the editor and from there to play. The read cases write raw slots and counters to
 * the preferences before the game scene loads, since the list is taken from them at that point.
 * The menu tests tap through cards and sheets and advance the game clock between steps so that
 * transitions can finish.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/prefs/NumberedList.h"
#include "game-state/Modes.h"
#include "menu/DeckSheet.h"
#include "players/OwnDeckPanel.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/players/OwnDeckFixture.h"

namespace {

struct Slot {
  const char* key;
  const char* text;
};

}  // namespace

// what the store holds for the own truths, what the game reads from it
struct ReadCase {
  const char* name;
  std::vector<Slot> slots;
  // Set independently of the filled slots, so a case can make the two counters disagree with each
  // other or with the store.
  int topSlot, entryCount;
  std::vector<std::string> read;
};

class OwnListInGame : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OwnListInGame, NeverReadsPastItsListNorShowsAnEmptyEntry) {
  const ReadCase& c = GetParam();
  BottleGame g({{}, mode::Anadir});
  auto& p = g.h.Prefs();
  // Slots are written directly, not through NumberedList, because Add would keep the counters in
  // step.
  for (const Slot& s : c.slots) p.SetString(s.key, s.text);
  p.SetInt(keys::countVreal, c.topSlot);
  p.SetInt(keys::verdacount, c.entryCount);
  g.h.Load(scene::Game);
  g.h.Frame();
  GetData& bank = g.Bank();
  EXPECT_EQ(bank.addVerdad, c.read);
  // A marker that shows whether a draw wrote to the label.
  bank.Verdad->text = "before";
  // Draws are repeated so that an empty entry in the list would have many chances to appear.
  for (int i = 0; i < 30; ++i) {
    bank.GeneradorVerdad();
    EXPECT_FALSE(bank.Verdad->text.empty());
  }
  if (c.read.empty()) {
    EXPECT_EQ(bank.Verdad->text, "before") << "no entry: no draw";
  }
}

// The lower of the two counters limits the reading: top slot 3 with count 2 gives a and b, and a
// count of 1,000,000 with top slot 2 gives the same. A blank entry is skipped, and a negative
// count reads nothing.
INSTANTIATE_TEST_SUITE_P(
    Stores, OwnListInGame,
    ::testing::Values(
        ReadCase{"QuickEntryAboveTheTopSlot", {{"V1", "1.- a\n"}, {"V2", "2.- b\n"}, {"V3", "3.- c\n"}}, 2, 2,
                 {"a", "b"}},  // an older quick editor's entries show without number and line feed
        ReadCase{"SlotsWipedByTheQuickClear", {{"V1", ""}, {"V2", ""}}, 2, 2, {}},
        ReadCase{"CountShortOfTheFilledSlots", {{"V1", "a"}, {"V2", "b"}, {"V3", "c"}}, 3, 2, {"a", "b"}},
        ReadCase{"ABlankEntry", {{"V1", "  "}, {"V2", "x"}}, 2, 2, {"x"}},
        ReadCase{"ACountFarAboveTheSlots", {{"V1", "a"}, {"V2", "b"}}, 2, 1000000, {"a", "b"}},
        ReadCase{"ANegativeCount", {{"V1", "a"}}, 1, -3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnDeckFromTheMenu, PlayingTheOwnDeckWithTooFewEntriesOpensItsEditorFirst) {
  Harness h;
  LoadMenu(h);
  for (const char* name : {"Ana", "Luis"}) engine::NumberedList(h.Prefs(), keys::Roster).Add(name);
  OpenModeSelection(h);
  CentreCard(h, "Carta anadir");
  ASSERT_TRUE(h.Tap("Carta anadir"));
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Tap("Jugar Con Nombres"));
  EXPECT_TRUE(h.Visible(kOwnDeckPanel));
  EXPECT_TRUE(h.Visible("Jugar VoR"));
  // Only the first element names std::tuple; the others are plain braces converted to the type
  // deduced from it.
  for (auto [field, add, text] : {std::tuple{"inputVerdad", "Añadir Verdad", "Who?"}, {"inputVerdad", "Añadir Verdad", "Why?"},
                                  {"inputReto", "Añadir Reto", "Dance"}, {"inputReto", "Añadir Reto", "Sing"}}) {
    h.Tap(field);
    h.Type(text);
    ASSERT_TRUE(h.Tap(add));
  }
  ASSERT_TRUE(h.Tap("Jugar VoR"));
  EXPECT_FALSE(h.Visible(kOwnDeckPanel));
  // The panel closes at once, but the game scene needs this time to come up.
  h.AdvanceGame(1.1);
  ASSERT_EQ(h.SceneIndex(), scene::Game);
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), mode::Anadir);
  EXPECT_EQ(h.Prefs().GetInt(keys::conName), 1);
}

TEST(OwnDeckFromTheMenu, WritingFromTheSheetComesBackToTheSheetToPlay) {
  Harness h;
  LoadMenu(h);
  OpenModeSelection(h);
  CentreCard(h, "Carta anadir");
  ASSERT_TRUE(h.Tap("Carta anadir"));
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Tap("Escribir Propios"));
  h.AdvanceGame(2.1);
  EXPECT_TRUE(h.Visible(kOwnDeckPanel));
  EXPECT_FALSE(h.Visible("Seleccion"));
  EXPECT_TRUE(h.Visible("Jugar VoR"));
  for (const char* t : {"a", "b"}) {
    engine::NumberedList(h.Prefs(), keys::OwnTruths).Add(t);
    engine::NumberedList(h.Prefs(), keys::OwnDares).Add(t);
  }
  // The entries went straight to the preferences, so the editor is told to show its lists again
  // before its play control is tapped.
  h.Get<AddVoR>("Content Ui Retos")->MostrarPlayersCreados();
  ASSERT_TRUE(h.Tap("Jugar VoR"));
  h.AdvanceGame(1);
  EXPECT_TRUE(h.Visible("Seleccion"));
  EXPECT_TRUE(h.Visible("Hoja Mazo"));
  EXPECT_TRUE(h.Visible("Textos anadir")) << "the own deck's sheet, to choose how to play";
}

TEST(OwnDeckFromTheMenu, TheMenuEntriesOpenTheEditorToEditAndTheForm) {
  Harness h;
  LoadMenu(h);
  EXPECT_EQ(h.Prefs().GetInt(keys::Playcount), 0) << "building the menu is not opening the form";
  ASSERT_TRUE(h.Tap("Acceso own"));
  h.Frame();
  EXPECT_TRUE(h.Visible(kOwnDeckPanel));
  EXPECT_TRUE(h.Visible("Listo VoR"));
  // Opened from its menu entry, the editor offers a control to finish instead of one to play.
  EXPECT_FALSE(h.Visible("Jugar VoR"));
  ASSERT_TRUE(h.Tap("Listo VoR"));
  h.AdvanceGame(2);
  ASSERT_TRUE(h.Tap("Acceso form"));
  h.Frame();
  EXPECT_TRUE(h.Visible("RetoInterfa"));
  // One opening of the form takes the counter from 0 to 2.
  EXPECT_EQ(h.Prefs().GetInt(keys::Playcount), 2);
}
