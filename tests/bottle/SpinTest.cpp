/*
 * Checks the bottle from the press to the chosen seat: how long a spin lasts, its vibrations, who
 * is drawn, where it points, and what a shake may start. Times are in game seconds, four to each
 * real second. Draws are made repeatable with scripted numbers or a fixed seed, and some tests
 * call RandonPlayer directly to draw many times without waiting for a spin. The last tests cover
 * the bottle skins, named play with too few players, and the rules shown at the start.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include "game-state/RoundLimits.h"
#include "tests/bottle/BottleFixture.h"

TEST(Spin, StopsTwentyGameSecondsAfterItBeganHoweverOftenItIsPressed) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  double start = g.h.Clock().Time();
  g.h.Tap("Button Girar");
  EXPECT_TRUE(g.Bottle().Ongiro);
  g.h.AdvanceGame(8);
  // Two further attempts about 8 seconds in. Either could restart the spin or leave a second stop
  // waiting.
  g.Bottle().Reinten();  // a second shake during the spin
  g.h.Shake();
  // The shake may use up some time itself, so the wait is worked out from the clock: with 8.5
  // seconds gone it advances 11.4, ending 0.1 before the stop.
  g.h.AdvanceGame(20 - (g.h.Clock().Time() - start) - 0.1);
  EXPECT_TRUE(g.Bottle().Ongiro) << "still turning just before 20 game seconds";
  g.h.AdvanceGame(0.2);
  EXPECT_FALSE(g.Bottle().Ongiro);
  EXPECT_NEAR(g.h.Clock().Time() - start, 20.0, 0.3);
  EXPECT_NEAR(g.h.Clock().RealTime(), 5.0, 0.2) << "20 game seconds are 5 real seconds";
  // A stop left over from the attempts at 8 seconds would fall due near 28, well inside this wait.
  g.h.AdvanceGame(30);
  EXPECT_FALSE(g.Bottle().Ongiro) << "the extra stops were dropped with the first";
  EXPECT_FALSE(g.h.Visible("Button Girar")) << "the spin button waits for the end of the turn";
}

struct VibrationCase {
  int vibrate;
  std::size_t expected;  // the start, then a pulse every game second from 10 until the stop
};
class SpinVibration : public ::testing::TestWithParam<VibrationCase> {};

TEST_P(SpinVibration, PulsesFollowTheSetting) {
  BottleGame g({{"Ana", "Luis", "Eva"}, 1, 10, GetParam().vibrate});
  // Drops whatever was recorded while the scene was being built, so only this spin is counted.
  g.h.Platform().vibrations.clear();
  g.SpinToStop();
  // The extra seconds would reveal pulses that went on after the stop.
  g.h.AdvanceGame(5);
  EXPECT_EQ(g.h.Platform().vibrations.size(), GetParam().expected);
  for (auto ms : g.h.Platform().vibrations) EXPECT_EQ(ms, 55);
}

// vibration setting -> vibrations of one spin
INSTANTIATE_TEST_SUITE_P(Settings, SpinVibration, ::testing::Values(VibrationCase{1, 11}, VibrationCase{0, 1}));

TEST(Spin, TurnsClockwiseAtAConstantSpeedInNamelessPlay) {
  // Without names there is no seat to aim at, so the final angle is purely speed times duration.
  BottleGame g({{}, 1});
  float before = g.Bottle().GetObject().transform.rotation;
  g.SpinToStop();
  float turned = g.Bottle().GetObject().transform.rotation - before;
  // Clockwise is negative, and the angle adds up without wrapping at 360: 247.5 times 20 is 4950,
  // or 13.75 turns. The tolerance of 30 degrees is about 0.12 seconds of turning.
  EXPECT_NEAR(turned, -4950.0f, 30.0f) << "247.5 degrees per game second for 20 seconds";
  g.h.AdvanceGame(3);
  EXPECT_FLOAT_EQ(g.Bottle().GetObject().transform.rotation - before, turned) << "it rests where it stopped";
}

TEST(Selection, WithThreePlayersConsecutiveDrawsDifferAndTheFirstAvoidsSeatZero) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  int previous = 0;  // the first draw of a scene avoids seat 0
  for (int spin = 0; spin < 12; ++spin) {
    g.Bottle().RandonPlayer();
    EXPECT_NE(g.Bottle().positionPlayer, previous) << "spin " << spin;
    previous = g.Bottle().positionPlayer;
  }
}

TEST(Selection, WithFairTurnsOffAndTwoPlayersTheSameSeatCanComeAgain) {
  BottleGame::Setup setup{{"Ana", "Luis"}};
  setup.plant = [](engine::PreferenceStore& p) { p.SetInt(keys::turnosAzar, 1); };
  BottleGame g(setup);
  // Seat 1 is scripted three times running, a repeat that fair turns would not let through.
  g.h.Rand().Script({1, 1, 1});
  std::vector<int> seats;
  for (int i = 0; i < 3; ++i) {
    g.Bottle().RandonPlayer();
    seats.push_back(g.Bottle().positionPlayer);
  }
  EXPECT_EQ(seats, (std::vector<int>{1, 1, 1}));
}

// players, spins -> with fair turns (the default) nobody has two turns more than anyone else, and every
// player has had one once there have been as many spins as players.
struct FairCase {
  int players, spins;
};

class FairTurns : public ::testing::TestWithParam<FairCase> {};

TEST_P(FairTurns, TheBottleStopsOnlyOnThoseWithTheFewestTurns) {
  const FairCase& c = GetParam();
  std::vector<std::string> names;
  for (int i = 0; i < c.players; ++i) names.push_back("P" + std::to_string(i + 1));
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    BottleGame::Setup setup{names};
    setup.seed = seed;
    BottleGame g(setup);
    std::vector<int> turns(static_cast<std::size_t>(c.players), 0);
    // No seat is -1, so the first draw cannot count as a repeat.
    int last = -1;
    for (int i = 0; i < c.spins; ++i) {
      g.Bottle().RandonPlayer();
      int seat = g.Bottle().positionPlayer;
      ASSERT_GE(seat, 0);
      EXPECT_NE(seat, last) << "nobody twice in a row";
      last = seat;
      ++turns[static_cast<std::size_t>(seat)];
      // The gap is checked after every draw and not just at the end, since a later draw could
      // close a gap that should not have opened.
      auto [lo, hi] = std::minmax_element(turns.begin(), turns.end());
      ASSERT_LE(*hi - *lo, 1) << "seed " << seed << ", spin " << i << ": before, a player could wait the whole game";
    }
    if (c.spins >= c.players) {
      EXPECT_EQ(std::count(turns.begin(), turns.end(), 0), 0) << "everyone has had a turn, seed " << seed;
    }
  }
}

// Both complete and unfinished cycles are covered. 5 players with 5 spins end just as everybody
// has had one turn; with 15 players and 31 spins all have two turns after 30, and the last spin
// gives one of them a third.
INSTANTIATE_TEST_SUITE_P(Groups, FairTurns,
                         ::testing::Values(FairCase{2, 6}, FairCase{3, 7}, FairCase{4, 5}, FairCase{5, 5},
                                           FairCase{15, 31}));

TEST(Selection, TheBottlePointsAtTheChosenSeatAndTheLabelsFollow) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  g.h.Rand().Script({2});
  g.SpinToStop();
  g.h.Frame();
  ObjGiro& b = g.Bottle();
  ASSERT_EQ(b.positionPlayer, 2);
  // Targets are indexed by player count and then by seat, so this is seat 2 of the layout for
  // three.
  engine::Vec2 d = b.target[3][2]->WorldPosition() - b.GetObject().WorldPosition();
  // The factor turns radians into degrees: a seat straight above the bottle gives 90. The aimed
  // bottle holds this plain angle, not the turns added up during the spin.
  EXPECT_NEAR(b.GetObject().transform.rotation, std::atan2(d.y, d.x) * 57.29578f, 0.01f);
  EXPECT_EQ(g.h.Text("Nombre Jugador"), "Eva 0");
  EXPECT_EQ(g.Bank().namesJugador, "Eva");
}

TEST(Shake, AJoltStartsASpinASlowTiltDoesNot) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  auto& in = g.h.GetEngine().GetInput();
  for (int i = 0; i < 120; ++i) {
    // The reading climbs to 0.9 but changes by at most 0.015 a frame, so it is a large tilt
    // without any sudden movement.
    in.acceleration = {std::sin(i / 60.0f) * 0.9f, 0, -1};  // a slow tilt
    g.h.Frame();
  }
  EXPECT_FALSE(g.Bottle().Ongiro);
  in.acceleration = {0, 0, -1};
  // A second at rest separates the end of the tilt from the jolt.
  g.h.Frames(60);
  g.h.Shake();
  EXPECT_TRUE(g.Bottle().Ongiro);
  EXPECT_FALSE(g.h.Visible("Texto Agitar")) << "the hint goes once shaking has worked";
}

TEST(Shake, StillSpinsBeforeTheFirstTickButNotAfter) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  g.SpinToChoice();
  EXPECT_TRUE(g.Bottle().agitar) << "between the stop and the first tick a shake still spins";
  // The first tick comes 6 game seconds after the choice opens, so 6.1 lands just past it.
  g.h.AdvanceGame(6.1);
  EXPECT_EQ(g.h.Text("Numero"), "9");
  g.h.Shake();
  EXPECT_FALSE(g.Bottle().Ongiro) << "from the first tick on it does not";
}

TEST(Skin, StepsThroughTheThreeBottlesAndRepairsAStrangeValue) {
  Harness h;
  h.Prefs().SetInt(keys::bottle, 5);
  // Marks the rules as already seen. Otherwise they would open over the game and the bottle button
  // could not be tapped.
  h.Prefs().SetInt(keys::ReglaSin, 2);
  h.Load(scene::Game);
  h.Frame();
  EXPECT_TRUE(h.Tap("Button Botella"));
  EXPECT_EQ(h.Prefs().GetInt(keys::bottle), 0) << "a stored 5 becomes the classic bottle";
  h.Tap("Button Botella");
  EXPECT_EQ(h.Prefs().GetInt(keys::bottle), 1);
  // Two taps go from 1 to 2 and then wrap round to 0.
  h.Tap("Button Botella");
  h.Tap("Button Botella");
  EXPECT_EQ(h.Prefs().GetInt(keys::bottle), 0);
}

TEST(NamedPlay, WithFewerThanTwoPlayersTheGameStillRuns) {
  for (int count : {0, 1}) {
    Harness h;
    h.Prefs().SetInt(keys::conName, 1);
    h.Prefs().SetInt(keys::playercount, count);
    h.Prefs().SetInt(keys::playerb, count);
    h.Prefs().SetString("j1", "Ana");
    // The smallest allowed limit lets the loop play the game right to its end.
    h.Prefs().SetInt(keys::Rondasf, rounds::kFewest);
    h.Prefs().SetInt(keys::ReglaCon, 2);
    h.Load(scene::Game);
    h.Frame();
    for (int round = 1; round <= rounds::kFewest; ++round) {
      h.Tap("Button Girar");
      // Long enough for the 20 second spin and the pause before the choice panel opens.
      h.AdvanceGame(36);
      EXPECT_TRUE(h.Visible("Panel Eleccion")) << count << " players: the turn goes on without seats";
      EXPECT_FLOAT_EQ(h.Get<ObjGiro>("Botella Principal 2")->GetObject().transform.rotation, 0.0f)
          << "no seat to aim at: the bottle points to the right";
      EXPECT_TRUE(h.Tap("Button Reto"));
      EXPECT_TRUE(h.TapIn("Panel Reto", "Button Cumplido"));
    }
    EXPECT_TRUE(h.Visible("Panel Fin Sin Nombres")) << "nobody to rank: the plain end";
  }
}

TEST(Rules, TheFirstGamesOfAStyleOpenWithTheRules) {
  Harness h;
  h.Prefs().SetInt(keys::conName, 0);
  // Only the style is stored and no count of rules shown, so the scene opens as it does for a
  // first game.
  h.Load(scene::Game);
  h.Frame();
  EXPECT_TRUE(h.Visible("Reglas Sin Nombres"));
  EXPECT_FALSE(h.Tap("Button Girar")) << "the rules come first";
}
