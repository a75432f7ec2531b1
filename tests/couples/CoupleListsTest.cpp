/*
 * Drives the two editors of the couples' names, the lists page and the quick page, through the
 * menu and checks what they leave in the preference store. Both pages write the same numbered
 * slots and counters, and the round later reads its players from them, so many tests follow a name
 * from the typing to the slot, the view and the drawn lists. The rest cover the delayed work of
 * the quick page and the check that decides whether the round opens. Frames or game time must be
 * advanced before deferred results, such as a scene change, can be seen.
 */
#include <gtest/gtest.h>

#include "couples/ComproPlay.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "tests/couples/CouplesFixture.h"

using Strings = std::vector<std::string>;

TEST(CoupleLists, OnFirstUseThereAreNoRowsAndNoWayToPlay) {
  CouplesMenu m;
  m.Open();
  EXPECT_TRUE(m.Rows(true).empty());
  EXPECT_TRUE(m.Rows(false).empty());
  EXPECT_FALSE(m.Usable("Jugar Parejas"));
  EXPECT_TRUE(m.h.Visible("Lista Vacia"));
}

// Two numbers are kept for each list: mcount is how many names there are, countMreal the highest
// slot given out. After three adds and one removal they are 2 and 3, so the next name goes to slot
// 4 and the gap at slot 2 stays.
TEST(CoupleLists, AddingAndRemovingKeepsTheSlotsAndTheCountersTheRoundReads) {
  CouplesMenu m;
  m.Open();
  for (const char* w : {"Ana", "Eva", "Sol"}) m.AddWoman(w);
  EXPECT_EQ(m.Str("M1") + m.Str("M2") + m.Str("M3"), "AnaEvaSol");
  EXPECT_EQ(m.Int(keys::countMreal), 3);
  EXPECT_EQ(m.Int(keys::mcount), 3);
  EXPECT_EQ(m.Text("totalM"), "3");
  EXPECT_EQ(m.h.Get<engine::InputField>("inputM")->text, "") << "the field is cleared for the next name";

  ASSERT_TRUE(m.h.Tap(m.RowOf("M2")->Find("Eliminar Mujer")));
  m.h.Frame();
  EXPECT_EQ(m.Str("M2"), "");
  EXPECT_EQ(m.Int(keys::mcount), 2);
  EXPECT_EQ(m.Int(keys::countMreal), 3) << "the top slot never shrinks";
  EXPECT_EQ(m.Text("totalM"), "2");
  EXPECT_EQ(m.Rows(true), (Strings{"Ana", "Sol"}));
  m.AddWoman("Lia");
  EXPECT_EQ(m.Str("M4"), "Lia") << "a freed slot is never reused";
  EXPECT_EQ(m.Rows(true), (Strings{"Ana", "Sol", "Lia"}));
}

TEST(CoupleLists, PlayIsUsableOnlyWithANameInEachList) {
  CouplesMenu m;
  m.Open();
  m.AddWoman("Ana");
  EXPECT_FALSE(m.Usable("Jugar Parejas"));
  m.AddMan("Juan");
  EXPECT_TRUE(m.Usable("Jugar Parejas"));
  // Removing the single man must take the play control away again, so its state has to follow
  // removals as well as additions.
  m.h.Tap(m.RowOf("H1")->Find("Eliminar Hombre"));
  m.h.Frame();
  EXPECT_FALSE(m.Usable("Jugar Parejas"));
  EXPECT_EQ(m.Int(keys::hcount), 0);
}

TEST(CoupleLists, EmptyAndBlankNamesAreNotAddedAndEnterAddsLikeThePlusControl) {
  CouplesMenu m;
  m.Open();
  m.AddWoman("");
  // A name of spaces alone counts as empty: the top slot stays at 0, so no slot is used up by it.
  m.AddWoman("   ");
  EXPECT_EQ(m.Int(keys::countMreal), 0);
  m.TypeInto("inputH", "Juan");
  m.h.Press(engine::EditKey::Enter);
  m.h.Frame();
  EXPECT_EQ(m.Str("H1"), "Juan");
  EXPECT_EQ(m.Rows(false), (Strings{"Juan"}));
}

TEST(CoupleLists, TheNameFieldKeepsTheTypingAfterEnterAndAfterThePlusControl) {
  CouplesMenu m;
  m.Open();
  m.TypeInto("inputM", "Ana");
  m.h.Press(engine::EditKey::Enter);
  m.h.Frame();
  // Type sends the text to whichever field has the focus, without choosing one. Bea and Cris reach
  // the list only if the field kept the focus after Enter and after the tap.
  m.h.Type("Bea");  // before: lost, the field had let go
  ASSERT_TRUE(m.Tap("Añadir Mujer"));
  m.h.Type("Cris");
  m.h.Press(engine::EditKey::Enter);
  m.h.Frame();
  EXPECT_EQ(m.Rows(true), (Strings{"Ana", "Bea", "Cris"}));
}

TEST(CoupleLists, TheStoredListsAreShownFromTheirSlotsAndRecountedWhenTheEditorOpens) {
  CouplesMenu m;
  auto& p = m.h.Prefs();
  p.SetString("M1", "Ana");
  p.SetString("M3", "Sol");
  p.SetInt(keys::countMreal, 3);
  // Opening the page counts the filled slots up to countMreal again. Slots 1 and 3 hold names and
  // slot 2 is empty, so the stored 7 becomes 2.
  p.SetInt(keys::mcount, 7);  // out of step, as after another editor wrote the slots
  m.Open();
  EXPECT_EQ(m.Rows(true), (Strings{"Ana", "Sol"}));
  EXPECT_EQ(m.Int(keys::mcount), 2);
  // The rows are named by the grid rule: the slot, then the row it takes in its list.
  EXPECT_NE(m.h.Find("Content Ui Parejas item at (3,2)"), nullptr);
  // With no man yet, the women are still shown, so that they can be seen and removed; play waits.
  EXPECT_FALSE(m.Usable("Jugar Parejas"));
}

TEST(CoupleLists, PlayStoresTheChosenLevelAndTheRoundDrawsFromTheseLists) {
  for (int level : {couples::Normal, couples::Daring}) {
    CouplesMenu m;
    m.Open();
    m.AddWoman("Ana");
    m.AddMan("Juan");
    m.h.Tap(level == couples::Daring ? "Nivel Atrevido" : "Nivel Normal");
    ASSERT_TRUE(m.Tap("Jugar Parejas"));
    m.h.Frame();
    // Game2 is looked up in the round's scene, so the test stops here if another scene is loaded
    // instead of going on with a missing object.
    ASSERT_EQ(m.h.SceneIndex(), scene::Couples);
    EXPECT_EQ(m.Int(keys::ModParejas), level);
    Game2& g = *m.h.Get<Game2>("Game2");
    EXPECT_EQ(g.lastM, (Strings{"Ana"}));
    EXPECT_EQ(g.lastH, (Strings{"Juan"}));
  }
}

// ---- The quick editor ----

TEST(CoupleQuickLists, AddsGoToTheListsNextSlotAndNothingTypedAddsNothing) {
  CouplesMenu m;
  m.Open(CouplesPanel::Quick);
  m.TypeInto("Text Input", "Ana");
  // The second tap finds the field already cleared by the first, so it also shows that adding
  // empties the field.
  m.Tap("Añadir Rapido");
  m.Tap("Añadir Rapido");  // nothing typed: no empty name in the list
  EXPECT_EQ(m.Str("M1"), "Ana");
  EXPECT_EQ(m.Str("M2"), "");
  EXPECT_EQ(m.Int(keys::xprefM), 1) << "the slot of its last added name";
  EXPECT_EQ(m.Int(keys::countMreal), 1) << "one set of names: the counters the round reads follow";
  EXPECT_EQ(m.Int(keys::mcount), 1);
  // Every name in the view is preceded by a line break, so a list of one starts with "\n" and an
  // empty list is the empty string.
  EXPECT_EQ(m.Text("showTxt"), "\nAna");
  EXPECT_EQ(m.Text("totalMujerNormal"), "1");

  m.Tap("Button Change Hombre");
  m.TypeInto("Text Input", "Juan");
  m.h.Press(engine::EditKey::Enter);
  m.h.Frame();
  EXPECT_EQ(m.Str("H1"), "Juan");
  EXPECT_EQ(m.Text("showTxt"), "\nJuan") << "only the chosen list is shown";
  EXPECT_EQ(m.Text("showtxtExtreme"), "\nJuan") << "both panels show the same lists";
  EXPECT_EQ(m.Text("totalHombreNormal"), "1");
  EXPECT_EQ(m.Text("totalMujerExtremoP"), "1");
  m.Tap("Button Change Mujer");
  EXPECT_EQ(m.Text("showTxt"), "\nAna");
}

TEST(CoupleQuickLists, TheQuickEditorAddsAfterTheNamesOfTheListsAndNeverOverThem) {
  CouplesMenu m;
  // The names are stored before the page opens, so the quick editor has to find the next free slot
  // from the store: with two women there, Sol goes to slot 3.
  StoreCouples(m.h, {"Ana", "Eva"}, {});
  m.Open(CouplesPanel::Quick);
  EXPECT_EQ(m.Text("totalMujerNormal"), "2") << "the names typed in the lists count here too";
  EXPECT_EQ(m.Text("showTxt"), "\nAna\nEva");
  m.TypeInto("Text Input", "Sol");
  m.Tap("Añadir Rapido");
  EXPECT_EQ(m.Str("M1"), "Ana");
  EXPECT_EQ(m.Str("M2"), "Eva");
  EXPECT_EQ(m.Str("M3"), "Sol");
  m.Panel().ShowPage(CouplesPanel::Names);
  m.h.Frame();
  EXPECT_EQ(m.Rows(true), (Strings{"Ana", "Eva", "Sol"})) << "the lists page shows what the store holds now";
}

TEST(CoupleQuickLists, ClearingEmptiesTheQuickSlotsAndStartsAgainAtSlotOne) {
  CouplesMenu m;
  m.Open(CouplesPanel::Quick);
  // The handlers are called directly here, without the screen, to tell apart what each does by
  // itself: EliminarMyH empties the store, and the text changes at the next MosMyHCreados.
  AñadirHyM& q = m.Quick();
  for (const char* name : {"Ana", "Eva"}) {
    q.inputextHyM->SetText(name);
    q.AñadeMoH();
  }
  q.CambiarAHombre();
  q.inputextHyM->SetText("Juan");
  q.AñadeMoH();
  q.MosMyHCreados();
  q.EliminarMyH();
  EXPECT_EQ(m.Int(keys::xprefM), 0);
  EXPECT_EQ(m.Int(keys::xprefH), 0);
  EXPECT_EQ(m.Int(keys::countMreal), 0) << "both lists are empty, counters and all";
  EXPECT_EQ(m.Int(keys::hcount), 0);
  EXPECT_EQ(m.Str("M2"), "");
  EXPECT_EQ(m.Text("showTxt"), "\nJuan") << "the clear itself leaves the view as it was";
  q.MosMyHCreados();
  EXPECT_EQ(m.Text("showTxt"), "");
  q.CambiarAMujer();
  q.inputextHyM->SetText("Lia");
  q.AñadeMoH();
  EXPECT_EQ(m.Str("M1"), "Lia");

  // Through the screen the clear is asked first, and the views follow it.
  ASSERT_TRUE(m.Tap("Borrar Listas"));
  // The first tap asks the question and the second, on another control, answers it; game time
  // passes between them.
  m.h.AdvanceGame(1);
  ASSERT_TRUE(m.Tap("Borrar"));
  EXPECT_EQ(m.Int(keys::xprefM), 0);
  EXPECT_EQ(m.Text("totalMujerNormal"), "0");
}

TEST(CoupleQuickLists, TheSwitchsLookIsAppliedAgainTenSecondsAfterTheCheck) {
  CouplesMenu m;
  m.Open(CouplesPanel::Quick);
  // Lets the check started by opening the page run out first. Otherwise it could restore the
  // sprite inside the ten seconds measured below and the test would pass or fail for the wrong
  // reason.
  m.h.AdvanceGame(AñadirHyM::kCheckDelay);  // the check the page ran when it opened
  AñadirHyM& q = m.Quick();
  auto* field = m.h.Get<engine::Image>("InputField General HyM");
  auto* view = m.h.Get<engine::Image>("Combo Tex view HyM");
  q.CambiarAHombre();
  EXPECT_EQ(field->sprite, q.inputHom);
  EXPECT_EQ(view->sprite, q.panelHom);
  EXPECT_TRUE(m.h.Get<engine::Animation>("Button Change Hombre")->IsPlaying());
  EXPECT_FALSE(m.h.Get<engine::Animation>("Button Change Mujer")->IsPlaying());
  // The sprite is cleared by hand so that its return can be seen. At 9.9 seconds it is still null,
  // and at 10.1 the check has set it again.
  field->sprite = nullptr;
  q.CheckIni();
  m.h.AdvanceGame(9.9);
  EXPECT_EQ(field->sprite, nullptr);
  m.h.AdvanceGame(0.2);
  EXPECT_EQ(field->sprite, q.inputHom);
  EXPECT_FALSE(q.HyM) << "the choice itself stays";
}

TEST(CoupleQuickLists, TheBottleGameLoadsSixSecondsAfterWithTheLevelStored) {
  for (int level : {couples::Normal, couples::Daring}) {
    CouplesMenu m;
    m.Open(CouplesPanel::Quick);
    // The opposite level is planted first, so the test can see the moment of the write. 1 - level
    // gives the other level only while the two are 0 and 1.
    m.h.Prefs().SetInt(keys::ModParejas, 1 - level);
    level == couples::Normal ? m.Quick().LoadSceneDivertido() : m.Quick().LoadSceneSexuales();
    // Nothing is stored at 5.9 seconds; at 6.1 the level is written and the scene follows after a
    // frame.
    m.h.AdvanceGame(5.9);
    EXPECT_EQ(m.Int(keys::ModParejas), 1 - level);
    m.h.AdvanceGame(0.2);
    m.h.Frame();
    EXPECT_EQ(m.Int(keys::ModParejas), level);
    EXPECT_EQ(m.h.SceneIndex(), scene::Game);
  }
}

// ---- The play check ----

// women and men in the quick lists, whether the check passes
struct PlayCheckCase {
  int women, men;
  bool passes;
};

class CouplePlayCheck : public ::testing::TestWithParam<PlayCheckCase> {};

TEST_P(CouplePlayCheck, NeedsTwoNamesInAll) {
  const PlayCheckCase& c = GetParam();
  CouplesMenu m;
  // The names go straight into the store before the page opens, so each case starts from exact
  // counts without typing.
  for (int i = 0; i < c.women; ++i) engine::NumberedList(m.h.Prefs(), keys::Women).QuickAdd("W" + std::to_string(i));
  for (int i = 0; i < c.men; ++i) engine::NumberedList(m.h.Prefs(), keys::Men).QuickAdd("M" + std::to_string(i));
  m.Open(CouplesPanel::Quick);
  ASSERT_TRUE(m.Tap("Jugar Rapido"));
  m.h.Frame();
  // A failed check leaves the menu loaded and plays the warning instead.
  EXPECT_EQ(m.h.SceneIndex(), c.passes ? scene::Couples : scene::Menu);
  if (!c.passes) {
    EXPECT_TRUE(m.h.Get<engine::Animation>("Aviso Rapido")->IsPlaying());
  }
}

// The total decides, not the mix: two women and no man pass, although the play control of the
// lists page asks for a name in each list.
INSTANTIATE_TEST_SUITE_P(Counts, CouplePlayCheck,
                         ::testing::Values(PlayCheckCase{1, 1, true}, PlayCheckCase{2, 0, true}, PlayCheckCase{0, 2, true},
                                           PlayCheckCase{1, 0, false}, PlayCheckCase{0, 1, false}, PlayCheckCase{0, 0, false}));

TEST(CouplePlayCheck, EachPanelStoresItsLevelAndTheRoundSeesTheQuickNames) {
  for (bool daring : {false, true}) {
    CouplesMenu m;
    m.Open(CouplesPanel::Quick);
    m.Panel().SetLevel(daring ? couples::Daring : couples::Normal);
    AñadirHyM& q = m.Quick();
    // Each level has its own input field and its own add handler, while CambiarAHombre serves
    // both. Field and handler must be of the same panel, or the add would look at a field that
    // holds no name.
    engine::InputField* field = daring ? q.inputextHyMExtremo : q.inputextHyM;
    field->SetText("Ana");
    daring ? q.AñadeMoHExtremo() : q.AñadeMoH();
    q.CambiarAHombre();
    field->SetText("Juan");
    daring ? q.AñadeMoHExtremo() : q.AñadeMoH();
    ASSERT_TRUE(m.Tap(daring ? "Jugar Rapido Extremo" : "Jugar Rapido"));
    // Read before the next frame, while the round is not yet loaded, which proves the order of the
    // two steps.
    EXPECT_EQ(m.Int(keys::ModParejas), daring ? couples::Daring : couples::Normal) << "stored before the round opens";
    m.h.Frame();
    ASSERT_EQ(m.h.SceneIndex(), scene::Couples);
    // The names the quick editor wrote above the lists' top slots are drawn too.
    EXPECT_EQ(m.h.Get<Game2>("Game2")->lastM, (Strings{"Ana"}));
    EXPECT_EQ(m.h.Get<Game2>("Game2")->lastH, (Strings{"Juan"}));
  }
}
