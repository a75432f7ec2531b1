/*
 * Works the own deck panel through OwnDeckFixture and compares what is stored, what is shown and
 * which controls can be used. Truths live in slots V1, V2 and so on, dares in R1, R2 and so on.
 * Each list has two numbers that may differ: the top slot ever taken, and how many slots hold a
 * text. The lists given to the fixture are there before the panel is opened, and a test that needs
 * odd data writes the preferences itself before calling Open.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "tests/players/OwnDeckFixture.h"

TEST(ListEditor, TwoTruthsAndTwoDaresFillTheirSlotsAndMakePlayUsable) {
  OwnDeckFixture f;
  f.Open();
  EXPECT_FALSE(f.Usable("Jugar VoR"));
  f.AddTruth("A");
  f.AddTruth("B");
  f.AddDare("C");
  EXPECT_FALSE(f.Usable("Jugar VoR")) << "one dare is not enough";
  f.AddDare("D");
  EXPECT_EQ(f.Str("V1"), "A");
  EXPECT_EQ(f.Str("V2"), "B");
  EXPECT_EQ(f.Str("R1"), "C");
  EXPECT_EQ(f.Str("R2"), "D");
  // With no free slots, the top slot and the number of entries agree, so all four values are 2.
  for (auto key : {keys::countVreal, keys::verdacount, keys::countRreal, keys::retocount}) EXPECT_EQ(f.Int(key), 2) << key;
  EXPECT_TRUE(f.Usable("Jugar VoR"));
  EXPECT_EQ(f.h.Text("totalVerdades"), "2");
  EXPECT_EQ(f.h.Text("totalRetos"), "2");
  EXPECT_EQ(f.RowTexts(VoR::Verdad), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(f.RowTexts(VoR::Reto), (std::vector<std::string>{"C", "D"}));
  // The editor's own fields stand at the slot last written: after C and D that is number 2, key
  // R2.
  EXPECT_EQ(f.Editor().incremtReto, 2);
  EXPECT_EQ(f.Editor().retoKey, "R2");
  EXPECT_EQ(f.h.Get<engine::InputField>("inputReto")->text, "") << "the field is cleared for the next one";
}

TEST(ListEditor, ADeletedTruthLeavesItsSlotFreeAndTheNextOneTakesANewSlot) {
  OwnDeckFixture f({{"A", "B"}, {"C", "D"}});
  f.Open();
  // Cell takes the kind, the slot and the row. Slot 1 is deleted from row 1 here, and further down
  // slot 2 is looked for on row 1, where it has moved up.
  ASSERT_TRUE(f.h.TapIn(OwnDeckFixture::Cell(VoR::Verdad, 1, 1), "Eliminar Verdad"));
  EXPECT_EQ(f.Int(keys::verdacount), 1);
  EXPECT_EQ(f.Str("V1"), "");
  EXPECT_EQ(f.Int(keys::countVreal), 2) << "the top slot stays";
  EXPECT_EQ(f.h.Text("totalVerdades"), "1");
  EXPECT_FALSE(f.Usable("Jugar VoR"));
  f.h.Frame();
  EXPECT_EQ(f.RowTexts(VoR::Verdad), std::vector<std::string>{"B"});
  EXPECT_NE(f.h.Find(OwnDeckFixture::Cell(VoR::Verdad, 2, 1)), nullptr) << "the rows below close up";
  // The new slot is the old top plus one, 2 + 1 = 3, and the freed V1 is not used again. The top
  // slot becomes 3 while the entries, B and E, number 2.
  f.AddTruth("E");
  EXPECT_EQ(f.Str("V3"), "E");
  EXPECT_EQ(f.Int(keys::countVreal), 3);
  EXPECT_EQ(f.Int(keys::verdacount), 2);
  EXPECT_TRUE(f.Usable("Jugar VoR"));
}

TEST(ListEditor, AnEmptyOrBlankAddIsAFreeSlotThatCountsForNothing) {
  OwnDeckFixture f({{"A"}, {}});
  f.Open();
  // The field is still empty here, so this tap takes slot 2, and the blanks after it take slot 3.
  // The top slot goes from 1 to 3 while A remains the one entry.
  f.h.Tap("Añadir Verdad");
  f.AddTruth("   ");
  EXPECT_EQ(f.Int(keys::countVreal), 3);
  EXPECT_EQ(f.Str("V2"), "");
  EXPECT_EQ(f.Str("V3"), "") << "blanks would be an entry that shows nothing";
  EXPECT_EQ(f.Int(keys::verdacount), 1);
  EXPECT_EQ(f.h.Text("totalVerdades"), "1");
  EXPECT_EQ(f.Rows(VoR::Verdad).size(), 1u);
}

TEST(ListEditor, OpeningShowsEveryStoredEntryInSlotOrderAndRecounts) {
  OwnDeckFixture f;
  // Written by hand to get what the panel must cope with: V2 never stored, V4 stored as empty, and
  // a count of 9 where three texts exist.
  auto& p = f.h.Prefs();
  p.SetString("V1", "one");
  p.SetString("V3", "three");
  p.SetString("V4", "");
  p.SetString("V5", "five");
  p.SetInt(keys::countVreal, 5);
  p.SetInt(keys::verdacount, 9);  // out of step, as a quick editor leaves it
  f.Open();
  EXPECT_EQ(f.RowTexts(VoR::Verdad), (std::vector<std::string>{"one", "three", "five"}))
      << "truths show even while there are no dares";
  EXPECT_EQ(f.Int(keys::verdacount), 3);
  EXPECT_EQ(f.h.Text("totalRetos"), "0");
  EXPECT_TRUE(f.h.Visible("Vacio Retos"));
  EXPECT_FALSE(f.h.Visible("Vacio Verdades"));
  // One column: free slots leave no gap, every shown entry takes the next row of the grid.
  AddVoR& editor = f.Editor();
  // Comes to 78, the height of a row. Offsets run downwards as negative numbers: row 3 has its
  // lower edge at -234 and its upper edge at -156, and the container is 234 high.
  float ch = 600.0f / 600.0f * 78;
  // Slots 1, 3 and 5 land on rows 1, 2 and 3. The first pair is spelled out because the element
  // type of the braced list is deduced from it.
  for (auto [slot, row] : {std::pair{1, 1}, {3, 2}, {5, 3}}) {
    engine::Object* o = f.h.Find(OwnDeckFixture::Cell(VoR::Verdad, slot, row));
    ASSERT_NE(o, nullptr) << slot;
    EXPECT_FLOAT_EQ(o->layout.offsetMin.y, -ch * static_cast<float>(row));
    EXPECT_FLOAT_EQ(o->layout.offsetMax.y - o->layout.offsetMin.y, ch);
    EXPECT_FLOAT_EQ(o->layout.offsetMin.x, -300);
    EXPECT_EQ(o->Get<AddVdata>()->slotKey, "V" + std::to_string(slot));
  }
  EXPECT_FLOAT_EQ(editor.contentVerdades->Size().y, 3 * ch) << "the container holds its rows";
  EXPECT_EQ(editor.RowsShown(VoR::Verdad), 3);
}

TEST(ListEditor, EnterAddsLikeTheAddControlAndTheNewRowIsScrolledIntoSight) {
  std::vector<std::string> many;
  for (int i = 1; i <= 6; ++i) many.push_back("truth " + std::to_string(i));
  OwnDeckFixture f({many, {}});
  f.Open();
  // Moved to 0 first, so that the 1 expected at the end shows the list really scrolled.
  f.h.Get<engine::ScrollView>("Lista Verdades")->SetValue(0);
  f.h.Tap("inputVerdad");
  f.h.Type("seven");
  f.h.Press(engine::EditKey::Enter);
  EXPECT_EQ(f.Str("V7"), "seven");
  EXPECT_FLOAT_EQ(f.h.Get<engine::ScrollView>("Lista Verdades")->Value(), 1);
}

TEST(ListEditor, AFullListTakesNoMore) {
  std::vector<std::string> full;
  for (int i = 0; i < kOwnListCapacity; ++i) full.push_back("t" + std::to_string(i));
  OwnDeckFixture f({full, {"a", "b"}});
  f.Open();
  EXPECT_FALSE(f.Usable("Añadir Verdad"));
  EXPECT_TRUE(f.Usable("Añadir Reto"));
  f.h.Get<engine::InputField>("inputVerdad")->SetText("one more");
  // Called directly because the add control is unusable by now: the editor itself has to refuse
  // the text, not just the control. The top slot must stay at the capacity.
  f.Editor().AñadirVerdad();
  EXPECT_EQ(f.Int(keys::countVreal), kOwnListCapacity);
  EXPECT_EQ(f.h.Text("Pista VoR"), "A list is full (200 at most)");
}

TEST(ListEditor, PlayComesBackToWhoeverOpenedItAndTheMenuEntryOnlyEdits) {
  OwnDeckFixture f({{"A", "B"}, {"C", "D"}});
  f.Open();
  EXPECT_TRUE(f.h.Visible("Jugar VoR"));
  EXPECT_FALSE(f.h.Visible("Listo VoR"));
  EXPECT_EQ(f.h.Text("Pista VoR"), "Ready to play!");
  ASSERT_TRUE(f.h.Tap("Jugar VoR"));
  EXPECT_EQ(f.played, 1);
  EXPECT_FALSE(f.h.Visible(kOwnDeckPanel));

  // Opened this way, the panel offers Listo in place of Jugar, and closing it must not report a
  // game to play: played stays at the 1 from before.
  f.OpenFromEntry();
  EXPECT_FALSE(f.h.Visible("Jugar VoR"));
  ASSERT_TRUE(f.h.Tap("Listo VoR"));
  f.h.AdvanceGame(1);
  EXPECT_FALSE(f.h.Visible(kOwnDeckPanel));
  EXPECT_EQ(f.played, 1);
}

TEST(ListEditor, ShowingTheListAgainPicksUpWhatTheQuickEditorWrote) {
  OwnDeckFixture f({{"A", "B"}, {}});
  f.OpenQuick();
  // The quick entry goes behind A and B as the third text, and returning to the list tab must both
  // show it and bring the count to 3.
  f.QuickAdd("quick");
  EXPECT_EQ(f.Str("V1"), "A") << "the quick tab never writes over the list";
  f.h.Tap("Pestaña Lista");
  EXPECT_EQ(f.RowTexts(VoR::Verdad), (std::vector<std::string>{"A", "B", "quick"}));
  EXPECT_EQ(f.Int(keys::verdacount), 3);
}
