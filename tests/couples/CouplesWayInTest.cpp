/*
 * Drives the menu to the couples lists by both routes, the carousel card with its sheet of levels
 * and the direct entry, and checks what is on screen at each step. Each test builds a fresh
 * CouplesMenu, loads the menu through its harness and taps objects by name. Visibility is read
 * only after AdvanceGame has run the menu on from the last tap.
 */
#include <gtest/gtest.h>

#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "menu/FuncioButt.h"
#include "menu/changeFon.h"
#include "tests/couples/CouplesFixture.h"

// From the title screen the couples game is one card of the carousel away, and one entry of the top row.
TEST(CouplesWayIn, TheCouplesCardOffersItsTwoLevelsAndOpensTheListsAtTheOneChosen) {
  for (int level : {couples::Normal, couples::Daring}) {
    CouplesMenu m;
    FuncioButt& menu = LoadMenu(m.h);
    OpenModeSelection(m.h);
    CentreCard(m.h, "Carta parejas");
    ASSERT_TRUE(m.Tap("Carta parejas"));
    m.h.AdvanceGame(1);
    EXPECT_EQ(menu.ModosAni->CurrentState(), "Slec_Parejas");
    auto* fondo = m.h.Get<changeFon>("Hoja Mazo");
    EXPECT_EQ(m.h.Get<engine::Image>("PanelesModo")->sprite, fondo->parejas);
    EXPECT_TRUE(m.h.Visible("ParPareja"));
    EXPECT_FALSE(m.h.Visible("Jugar Con Nombres"));
    EXPECT_FALSE(m.h.Visible("Jugar Sin Nombres"));

    ASSERT_TRUE(m.h.Tap(level == couples::Daring ? "Parejas Atrevido" : "Parejas Normal"));
    EXPECT_EQ(menu.ModosAni->CurrentState(), "Slec_Parejas_Cancel");
    m.h.AdvanceGame(1);
    EXPECT_FALSE(m.h.Visible("Hoja Mazo"));
    EXPECT_TRUE(m.h.Visible(kCouplesPanel));
    EXPECT_TRUE(m.h.Visible("Pagina Nombres"));
    EXPECT_EQ(m.Panel().level, level);
    // The sheet passes the level to the panel alone, so the stored value still reads 0 even after
    // the daring button was tapped.
    EXPECT_EQ(m.Int(keys::ModParejas), 0) << "the level is stored only when the round starts";
  }
}

TEST(CouplesWayIn, TheDeckCardsKeepTheirOwnChoices) {
  CouplesMenu m;
  LoadMenu(m.h);
  OpenModeSelection(m.h);
  CentreCard(m.h, "Carta parejas");
  m.Tap("Carta parejas");
  m.h.AdvanceGame(1);
  // The couples sheet is opened and closed first, so this covers the way back: the same sheet must
  // bring back the deck buttons it hid for couples and drop the level buttons.
  m.Tap("Cerrar Hoja");
  m.h.AdvanceGame(1);
  CentreCard(m.h, "Carta divertido");
  m.Tap("Carta divertido");
  m.h.AdvanceGame(1);
  EXPECT_TRUE(m.h.Visible("Jugar Con Nombres"));
  EXPECT_FALSE(m.h.Visible("Parejas Normal"));
}

TEST(CouplesWayIn, TheEntryOpensTheListsAtTheLevelLastPlayedAndTheBackKeyClosesThem) {
  CouplesMenu m;
  // Stored before the menu loads, so that the entry finds a last level; the panel is then expected
  // to open at this value with no level tapped.
  m.h.Prefs().SetInt(keys::ModParejas, couples::Daring);
  LoadMenu(m.h);
  m.h.AdvanceGame(6);
  ASSERT_TRUE(m.Tap("Acceso couples"));
  m.h.AdvanceGame(1);
  EXPECT_TRUE(m.h.Visible(kCouplesPanel));
  EXPECT_EQ(m.Panel().level, couples::Daring);
  m.h.Back();
  m.h.AdvanceGame(1);
  EXPECT_FALSE(m.h.Visible(kCouplesPanel));
  EXPECT_EQ(m.h.SceneIndex(), scene::Menu);
}
