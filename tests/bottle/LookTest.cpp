#include <gtest/gtest.h>

#include "tests/bottle/BottleFixture.h"

// Renders the moments of a game to PNG files under the build folder, for review at a glance.
TEST(BottleLook, TheMomentsOfANamedGame) {
  BottleGame::Setup s{{"Ana", "Luis", "Eva", "Sol", "Max", "Noa"}, mode::Caliente, 2};
  s.language = "es_ES";
  BottleGame g(s);
  EXPECT_TRUE(g.h.SaveScreenshot("game-start.png"));
  g.h.Tap("Button Girar");
  g.h.AdvanceGame(8);
  EXPECT_TRUE(g.h.SaveScreenshot("game-spin.png"));
  g.h.AdvanceGame(27.1);
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("game-choice.png"));
  g.Truth();
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("game-truth.png"));
  g.TapIn("Panel Verdad", "Button Cumplido");
  g.h.AdvanceGame(10.5);
  EXPECT_TRUE(g.h.SaveScreenshot("game-points.png"));
  g.SpinToChoice();
  g.h.AdvanceGame(61);
  EXPECT_TRUE(g.h.SaveScreenshot("game-timeup.png"));
  g.TapIn("Panel Reto", "Button No Cumplido");
  g.TapIn("Panel Verdad", "Button No Cumplido");
  g.h.AdvanceGame(3);
  EXPECT_TRUE(g.h.SaveScreenshot("game-standings.png"));
  g.h.Tap("Button Barajas");
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("game-decks.png"));
}

TEST(BottleLook, ManyPlayersAndTheNamelessEnd) {
  std::vector<std::string> names;
  for (const char* n : {"Alejandra", "Bo", "Carmen", "Dmitri", "Eun", "Fátima", "Gus", "Hiro", "Inés", "Jo", "Kai",
                        "Lena", "Mo", "Nuria", "Óscar"})
    names.push_back(n);
  BottleGame g({names});
  EXPECT_TRUE(g.h.SaveScreenshot("game-15-players.png"));
  BottleGame nameless({{}, mode::Locos, 1});
  nameless.SpinToStop();
  nameless.h.AdvanceGame(1);
  EXPECT_TRUE(nameless.h.SaveScreenshot("game-nameless-choice.png"));
  nameless.Dare();
  nameless.h.AdvanceGame(1);
  EXPECT_TRUE(nameless.h.SaveScreenshot("game-nameless-dare.png"));
  nameless.TapIn("Panel Reto", "Button Cumplido");
  nameless.h.AdvanceGame(1);
  EXPECT_TRUE(nameless.h.SaveScreenshot("game-nameless-end.png"));
}
