/*
 * Plays a five-round German game with a timed dare and a pass, saving a picture at each stage; the
 * checks only prove that the images were written.
 */
#include <gtest/gtest.h>

#include "tests/bottle/BottleFixture.h"

// Renders the pass, a timed dare and the standings' pass count, for review at a glance.
TEST(ExtrasLook, PassTimedDareAndTheStandingsCount) {
  BottleGame::Setup s{{"Ana", "Luis", "Eva"}, mode::Divertido, 5};
  s.language = "de_DE";
  BottleGame g(s);
  g.Bank().InstallDeck("retosCasualAleman", {"Erst", "Hüpf dreißig Sekunden lang auf einem Bein und erzähl dabei von deinem letzten Urlaub."});
  // Tags match the deck entry by entry, so the 30 second timer belongs to entry 1.
  g.Bank().tags["retosCasualAleman"] = {{}, {false, false, 30}};
  g.SpinToChoice();
  g.Dare();
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("extras-timed-dare-de.png"));
  g.TapIn("Panel Reto", "Button Empezar");
  g.h.AdvanceReal(12);
  EXPECT_TRUE(g.h.SaveScreenshot("extras-timed-dare-running-de.png"));
  g.TapIn("Panel Reto", "Button Pasar");
  g.TapIn("Panel Reto", "Button Cumplido");
  // The dare above was round one of five, so four more turns bring up the standings.
  for (int i = 0; i < 4; ++i) g.Turn(false, true);
  g.h.AdvanceGame(3);
  EXPECT_TRUE(g.h.SaveScreenshot("extras-standings-de.png"));
}
