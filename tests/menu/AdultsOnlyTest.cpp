/*
 * Checks the question asked before a deck for adults opens, from the menu's cards and from the
 * deck drawer inside a game. Both places read and write the same stored answer, keys::mayores. A
 * yes opens the deck and is kept, while taking back opens nothing and leaves the question to be
 * asked again. The tests therefore start with no answer stored and follow it through repeated
 * taps.
 */
#include <gtest/gtest.h>

#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"

namespace {

// The menu on a store that has never been asked the adults' question.
void LoadUnasked(Harness& h) {
  // Marks the language as chosen, so that its first-start question does not cover the menu.
  h.Prefs().SetInt(keys::IdiomaIni, 1);
  StubGameScene(h);
  h.Load(scene::Menu);
  h.Frame();
  OpenModeSelection(h);
}

// The card is centred first because the carousel may hold it out of sight. A failed ASSERT in here
// leaves only this helper, and the test that called it goes on.
void TapCard(Harness& h, const char* card) {
  CentreCard(h, card);
  ASSERT_TRUE(h.Tap(card));
  h.AdvanceGame(1);
}

}  // namespace

TEST(AdultsOnly, TheFirstOpeningOfADeckForAdultsAsksOnceAndTakingBackOpensNothing) {
  Harness h;
  LoadUnasked(h);
  TapCard(h, "Carta divertido");
  EXPECT_FALSE(h.Visible("Panel Mayores")) << "a deck for everyone opens at once";
  EXPECT_TRUE(h.Visible("Hoja Mazo"));
  h.Tap("Cerrar Hoja");
  // Gives the sheet time to close, so that it is neither seen nor in the way at the next card.
  h.AdvanceGame(2);

  TapCard(h, "Carta caliente");
  EXPECT_TRUE(h.Visible("Panel Mayores"));
  EXPECT_FALSE(h.Visible("Hoja Mazo"));
  ASSERT_TRUE(h.Tap("Volver Mayores"));
  h.AdvanceGame(2);
  EXPECT_FALSE(h.Visible("Panel Mayores"));
  EXPECT_FALSE(h.Visible("Hoja Mazo"));
  // Going back must not be stored as a yes.
  EXPECT_EQ(h.Prefs().GetInt(keys::mayores), 0);

  TapCard(h, "Carta sexuales");
  ASSERT_TRUE(h.Visible("Panel Mayores")) << "asked again until someone says yes";
  ASSERT_TRUE(h.Tap("Si Mayores"));
  h.AdvanceGame(1);
  EXPECT_TRUE(h.Visible("Hoja Mazo"));
  EXPECT_EQ(h.Prefs().GetInt(keys::mayores), 1);
  h.Tap("Cerrar Hoja");
  h.AdvanceGame(2);

  // The yes was given on another card, so these show that one answer covers the other decks for
  // adults too.
  for (const char* card : {"Carta picantes", "Carta mix", "Carta caliente"}) {
    TapCard(h, card);
    EXPECT_FALSE(h.Visible("Panel Mayores")) << card;
    EXPECT_TRUE(h.Visible("Hoja Mazo")) << card;
    h.Tap("Cerrar Hoja");
    h.AdvanceGame(2);
  }
  // The menu is built anew on the same store, so the answer must come from the preferences and not
  // from the old scene.
  h.Load(scene::Menu);
  h.Frame();
  OpenModeSelection(h);
  TapCard(h, "Carta sexuales");
  EXPECT_FALSE(h.Visible("Panel Mayores")) << "remembered";
}

TEST(AdultsOnly, TheGamesDeckDrawerAsksTooAndTheBackKeyTakesBack) {
  BottleGame g;
  // Removes any answer the fixture may have stored, so the drawer has to ask.
  g.h.Prefs().DeleteKey(keys::mayores);
  g.h.Tap("Button Barajas");
  g.h.AdvanceGame(1);
  ASSERT_TRUE(g.h.Tap("Modo sexuales"));
  EXPECT_TRUE(g.h.Visible("Panel Mayores"));
  EXPECT_FALSE(g.h.Visible("Panel Cambiando"));
  g.h.Back();
  g.h.AdvanceGame(2);
  EXPECT_FALSE(g.h.Visible("Panel Mayores"));
  // The mode may change only after a yes, so after going back the game still plays its earlier
  // deck.
  EXPECT_EQ(g.h.Prefs().GetInt(keys::Modo), mode::Divertido);
  // The drawer is still open after going back, so the same deck can be tapped again at once.
  ASSERT_TRUE(g.h.Tap("Modo sexuales"));
  ASSERT_TRUE(g.h.Tap("Si Mayores"));
  EXPECT_TRUE(g.h.Visible("Panel Cambiando"));
  EXPECT_EQ(g.h.Prefs().GetInt(keys::Modo), mode::Sexuales);
}
