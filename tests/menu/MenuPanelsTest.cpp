/*
 * Checks the registry through which other parts of the game add panels to the main menu. An entry
 * holds a name, a label key, an icon and a function that builds the panel. Loading the menu turns
 * the entries into panels and buttons, so a test must register or remove them before it calls
 * LoadMenu. The entry named kOwnDeck is special: it opens from its card's sheet and takes the
 * place of the deck selection.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "menu/MenuPanels.h"
#include "tests/menu/MenuTestSupport.h"

namespace {

// A panel as a later part of the game would register it: hidden at first, closing itself.
engine::Object& BuildTestPanel(engine::Object& parent, const std::string& name) {
  engine::Object& panel = parent.AddChild(name, engine::RectLayout::Fill());
  engine::MakeVeil(panel, name + " Velo");
  // Starts hidden, because the menu shows a panel by activating it.
  panel.SetActive(false);
  return panel;
}

class MenuPanelsTest : public ::testing::Test {
 protected:
  // The registry lives for the whole program: every test starts and ends with it empty.
  void SetUp() override { MenuPanels::Clear(); }
  // Clearing here as well keeps a test's entries, and the functions they hold, out of later tests
  // in the same program.
  void TearDown() override { MenuPanels::Clear(); }
};

}  // namespace

TEST_F(MenuPanelsTest, WithNothingRegisteredTheMenuHasNoEntryButtons) {
  Harness h;
  // Repeated after the harness is made, so that anything registered meanwhile is gone before the
  // menu reads the registry.
  MenuPanels::Clear();
  LoadMenu(h);
  EXPECT_EQ(h.Find("Accesos"), nullptr);
}

// The button's object is named "Acceso " plus the entry's name, and its caption is the translated
// text of the label key.
TEST_F(MenuPanelsTest, ARegisteredPanelGetsAnEntryThatOpensIt) {
  Harness h;
  MenuPanels::Register({"roster", "menu.play", "icons/players.svg",
                        [](engine::Object& parent) -> engine::Object& { return BuildTestPanel(parent, "Lista"); }});
  LoadMenu(h);
  EXPECT_FALSE(h.Visible("Lista"));
  EXPECT_EQ(Caption(h, "Acceso roster"), "Play");
  ASSERT_TRUE(h.Tap("Acceso roster"));
  EXPECT_TRUE(h.Visible("Lista"));
}

TEST_F(MenuPanelsTest, ASecondRegistrationUnderTheSameNameReplacesTheFirst) {
  // The builders can be null because this test loads no menu that would call them.
  MenuPanels::Register({"share", "a", "", nullptr});
  MenuPanels::Register({"report", "b", "", nullptr});
  MenuPanels::Register({"share", "c", "", nullptr});
  ASSERT_EQ(MenuPanels::All().size(), 2u);
  EXPECT_EQ(MenuPanels::Find("share")->labelKey, "c");
  MenuPanels::Unregister("share");
  EXPECT_EQ(MenuPanels::Find("share"), nullptr);
}

TEST_F(MenuPanelsTest, TheOwnDeckPanelOpensFromItsCardInPlaceOfTheSelection) {
  Harness h;
  MenuPanels::Register({std::string(MenuPanels::kOwnDeck), "deck.anadir", "icons/edit.svg",
                        [](engine::Object& parent) -> engine::Object& { return BuildTestPanel(parent, "Propios"); }});
  FuncioButt& menu = LoadMenu(h);
  // The menu keeps the very object that the builder returned.
  ASSERT_EQ(menu.NumeroVoR, h.Find("Propios"));
  OpenModeSelection(h);
  CentreCard(h, "Carta divertido");
  h.Tap("Carta divertido");
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Escribir Propios")) << "only the own deck's sheet offers writing";
  h.Tap("Cerrar Hoja");
  h.AdvanceGame(1);

  CentreCard(h, "Carta anadir");
  ASSERT_TRUE(h.Tap("Carta anadir"));
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Tap("Escribir Propios"));
  // The switch comes two seconds after the tap: at 1.9 the selection is still there, at 2.1 the
  // panel has replaced it.
  h.AdvanceGame(1.9);
  EXPECT_TRUE(h.Visible("Seleccion"));
  h.AdvanceGame(0.2);
  EXPECT_FALSE(h.Visible("Seleccion"));
  EXPECT_TRUE(h.Visible("Propios"));

  h.Find("Propios")->SetActive(false);  // the panel closes itself
  // One frame is enough for the menu to notice the closed panel and bring back the selection,
  // without the deck's sheet.
  h.Frame();
  EXPECT_TRUE(h.Visible("Seleccion"));
  EXPECT_FALSE(h.Visible("Hoja Mazo"));
}

// The card still opens its sheet; only the writing button is missing, as there is no panel for it
// to open.
TEST_F(MenuPanelsTest, WithoutAnOwnDeckPanelTheOwnDeckSheetOffersNoWriting) {
  Harness h;
  MenuPanels::Unregister(MenuPanels::kOwnDeck);
  LoadMenu(h);
  OpenModeSelection(h);
  CentreCard(h, "Carta anadir");
  ASSERT_TRUE(h.Tap("Carta anadir"));
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Escribir Propios"));
}
