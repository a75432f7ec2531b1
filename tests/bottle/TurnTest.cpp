/*
 * Follows a turn from the choice panel to its judgement: the countdown, the truth limit, points
 * and forfeits, the round counter and the spoken prompt. Most steps go through the harness as a
 * player would take them, with SpinToChoice or SpinToStop first, then Truth or Dare, then a button
 * on the panel that opened. Scripted random numbers decide who is drawn where the name matters.
 * Clips and sentences pile up in the test platform, so a test that needs an exact number either
 * counts from the start or clears the list first.
 */
#include <gtest/gtest.h>

#include "bottle/DataPlayer.h"
#include "engine/ui/Animation.h"
#include "tests/bottle/BottleFixture.h"

namespace {
int Ticks(Harness& h) {
  int n = 0;
  // The comparison adds 1 or 0, so this counts each clip played since the list was last cleared
  // whose name contains "tick".
  for (auto& clip : h.Platform().played) n += clip.find("tick") != std::string::npos;
  return n;
}
}  // namespace

TEST(Countdown, CountsDownEverySixGameSecondsAndPicksAtZero) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  g.SpinToChoice();
  ASSERT_TRUE(g.h.Visible("Panel Eleccion"));
  EXPECT_EQ(g.h.Text("Numero"), "10");
  EXPECT_EQ(g.h.Get<engine::Label>("Numero")->style.color, (engine::Color{0, 1, 0, 1})) << "pure green at 10";
  // Watch the countdown frame by frame: when each value appears, and whether the warning plays.
  double opened = g.h.Clock().Time();
  std::vector<double> shownAt;
  std::string last = "10";
  // Ten steps of 6 seconds need 60, so the limit of 80 matters only if the countdown hangs.
  // Visibility is tested before the frame runs, which lets the frame that closes the panel still
  // record its 0.
  while (g.h.Visible("Panel Eleccion") && g.h.Clock().Time() - opened < 80) {
    g.h.Frame();
    std::string now = g.h.Text("Numero");
    // Frames that leave the number unchanged are skipped, so each value is timed once, when it
    // first appears.
    if (now == last) continue;
    shownAt.push_back(g.h.Clock().Time() - opened);
    last = now;
    int value = std::stoi(now);
    // At 0 the panel closes and the game chooses, so the warning is checked only for 9 down to 1.
    if (value > 0) {
      EXPECT_EQ(g.Bottle().RegreAni->IsPlaying(), value <= 5) << "the warning runs from 5 down, at " << value;
    }
  }
  ASSERT_EQ(shownAt.size(), 10u) << "9 down to 0";
  // Starting from 0 measures the first gap from the opening of the panel, so the 10 must also stay
  // for a full 6 seconds.
  double previous = 0;
  for (double t : shownAt) {
    EXPECT_NEAR(t - previous, 6.0, 0.15) << "one step every 6 game seconds";
    previous = t;
  }
  EXPECT_EQ(Ticks(g.h), 10) << "the clock ticks at every step";
  EXPECT_FALSE(g.h.Visible("Panel Eleccion")) << "at 0 the game picks for the player";
  EXPECT_TRUE(g.h.Visible("Panel Mensaje"));
  EXPECT_TRUE(g.h.Visible("Panel Verdad") || g.h.Visible("Panel Reto"));
  g.h.AdvanceGame(4.2);
  EXPECT_FALSE(g.h.Visible("Panel Mensaje")) << "the message hides itself 4 game seconds later";
}

TEST(Countdown, SecondsGatheredBeforeAChoiceCountTowardsTheNextFirstTick) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  g.SpinToChoice();
  g.h.AdvanceGame(3);
  g.Truth();
  // Choosing does not reset the gathered time. With 3 seconds kept, the next countdown needs only
  // about 3 more for its first step.
  EXPECT_NEAR(g.Bottle().segund, 3.0f, 0.1f);
}

TEST(TruthStreak, AfterTwoTruthsOnlyADareIsOffered) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  g.Turn(true, true);
  g.Turn(true, true);
  g.SpinToChoice();
  EXPECT_FALSE(g.h.Visible("Button Verdad")) << "two truths in a row, by any players";
  // Just past the ten steps of 6 seconds, so the game has had to choose by itself.
  g.h.AdvanceGame(61);
  EXPECT_TRUE(g.h.Visible("Panel Reto")) << "time running out picks a dare";
  g.TapIn("Panel Reto", "Button Cumplido");
  g.SpinToChoice();
  EXPECT_TRUE(g.h.Visible("Button Verdad")) << "after the dare the truth button is back";
}

TEST(Scoring, NamedPlayAddsAndTakesPoints) {
  BottleGame::Setup s{{"Ana", "Luis", "Eva"}};
  s.plant = [](engine::PreferenceStore& p) { p.SetInt(keys::turnosAzar, 1); };  // today's draw: Luis twice
  BottleGame g(s);
  // The scripted number is the seat to draw, so 1 brings Luis.
  g.h.Rand().Script({1});
  g.SpinToChoice();
  g.Truth();
  g.TapIn("Panel Verdad", "Button Cumplido");
  EXPECT_EQ(g.h.Text("uiMas"), "Luis +1");
  // Waiting first lets the emoji take its own random number, which would otherwise use up the seat
  // scripted next.
  g.h.AdvanceGame(6);  // the emoji of the last choice has been drawn
  g.h.Rand().Script({2});
  g.Turn(true, true);  // Eva in between: nobody is chosen twice in a row
  g.h.AdvanceGame(6);
  g.h.Rand().Script({1});
  g.SpinToChoice();
  ASSERT_EQ(g.Bottle().positionPlayer, 1);
  g.Dare();
  g.TapIn("Panel Reto", "Button No Cumplido");
  EXPECT_EQ(g.h.Text("uiMenos"), "Luis -2");
  // One point gained and two lost: 0 + 1 - 2 = -1.
  EXPECT_EQ(g.Seating().Seat(1)->puntos, -1) << "points may go below zero";
  EXPECT_EQ(g.h.Find("Seat 3.1")->Find("Points")->Find("Text")->Get<engine::Label>()->text, "-1");
  EXPECT_TRUE(g.h.Visible("Panel Perdiste")) << "named play too hands out a forfeit, on top of the points";
  // Clearing here leaves only clips played after the judgement, so exactly one is expected within
  // the next 10.1 seconds.
  g.h.Platform().played.clear();
  g.h.AdvanceGame(10.1);
  ASSERT_EQ(g.h.Platform().played.size(), 1u);
  EXPECT_NE(g.h.Platform().played[0].find("minus"), std::string::npos) << "10 game seconds after the judgement";
}

TEST(Scoring, NamelessPlayShowsThePenaltyAndKeepsNoPoints) {
  BottleGame g({{}, 1});
  g.SpinToStop();
  ASSERT_TRUE(g.h.Visible("Panel Eleccion")) << "without names the choice opens at once";
  g.Dare();
  // ActiveSelf looks at the badge's own switch, so a hidden parent could not make this pass.
  EXPECT_FALSE(g.h.Find("Panel Reto")->Find("Badge")->ActiveSelf()) << "no point badges without names";
  g.TapIn("Panel Reto", "Button No Cumplido");
  EXPECT_TRUE(g.h.Visible("Panel Perdiste"));
  EXPECT_TRUE(g.h.Tap("Button Ok"));
  EXPECT_FALSE(g.h.Visible("Panel Perdiste"));
}

TEST(Rounds, ARoundCountsWhenTheChoiceOpensAndIsKeptForLife) {
  BottleGame g({{"Ana", "Luis", "Eva"}, 1, 10});
  // Stored after the scene has loaded, so reaching 5 means the count is read from the preferences
  // when the round is added. The game's own counter is separate and goes from 0 to 1.
  g.h.Prefs().SetInt(keys::Rounds, 4);
  g.SpinToChoice();
  EXPECT_EQ(g.Bottle().RondasCount, 1);
  EXPECT_EQ(g.h.Prefs().GetInt(keys::Rounds), 5);
  EXPECT_EQ(g.h.Text("Contador"), "Round 1/10");
}

// A stored limit outside 5..50 (0 on a fresh install, when the game starts without the menu) is brought
// into range the way the settings do, never shown as "Round 0/0".
TEST(Rounds, TheLimitReadByTheGameIsInRange) {
  // Zero counts as unset and gives 10, not the minimum. 3 is raised to 5, 999 is lowered to 50,
  // and 12 stays as it is.
  for (auto [stored, limit] : {std::pair{0, 10}, std::pair{3, 5}, std::pair{999, 50}, std::pair{12, 12}}) {
    BottleGame g({{"Ana", "Luis", "Eva"}, 1, stored});
    EXPECT_EQ(g.h.Text("Contador"), "Round 0/" + std::to_string(limit)) << stored;
    EXPECT_EQ(g.End().finrondas, limit) << stored;
  }
}

// One device language and the exact counter text expected. An empty text means the counter is
// never written.
struct RoundWordCase {
  const char* locale;
  const char* counter;  // after the third choice panel of ten rounds
};
class RoundCounter : public ::testing::TestWithParam<RoundWordCase> {};

TEST_P(RoundCounter, ShowsTheWordOfTheLanguage) {
  BottleGame::Setup s{{}, 1, 10};
  s.language = GetParam().locale;
  BottleGame g(s);
  std::string before = g.h.Text("Contador");
  // All three turns are dares, because a third truth in a row would not be offered.
  for (int i = 0; i < 3; ++i) {
    g.SpinToStop();
    g.Dare();
    g.TapIn("Panel Reto", "Button Cumplido");
  }
  EXPECT_EQ(g.h.Text("Contador"), GetParam().counter);
  // The text must be empty before the first round too, not just after the third.
  if (std::string(GetParam().counter).empty()) {
    EXPECT_EQ(before, "") << "not written for a language outside the eight";
  }
}

// device language -> round counter
INSTANTIATE_TEST_SUITE_P(
    Languages, RoundCounter,
    ::testing::Values(RoundWordCase{"es_ES", "Ronda 3/10"}, RoundWordCase{"en_GB", "Round 3/10"},
                      RoundWordCase{"pt_BR", "Rodada 3/10"}, RoundWordCase{"fr_FR", "Manche 3/10"},
                      RoundWordCase{"it_IT", "Turno 3/10"}, RoundWordCase{"de_DE", "Runde 3/10"},
                      RoundWordCase{"id_ID", "Ronde 3/10"}, RoundWordCase{"ru_RU", "Раунд 3/10"},
                      RoundWordCase{"ja_JP", ""}));

TEST(Voice, TheChoicePromptIsSpokenInTheThreeVoicedLanguages) {
  for (auto [locale, expected] : {std::pair{"en_US", "|Luis! Choose... Truth or Dare!"},
                                  std::pair{"es_ES", "|Luis! Elije... Verdad o Reto!"},
                                  std::pair{"fr_FR", ""}}) {
    BottleGame::Setup s{{"Ana", "Luis", "Eva"}, 1, 10, 1, 1};
    s.language = locale;
    BottleGame g(s);
    // Fixes the draw on Luis, whose name the expected sentences contain.
    g.h.Rand().Script({1});
    g.SpinToChoice();
    std::string said = g.h.Platform().sentences.empty() ? "" : g.h.Platform().sentences.back();
    if (std::string(expected).empty()) {
      EXPECT_TRUE(g.h.Platform().sentences.empty()) << locale;
    } else {
      // Only the part from the bar onwards is compared. A sentence without a bar makes substr
      // throw, which fails the test as well.
      EXPECT_EQ(said.substr(said.find('|')), expected) << locale;
    }
  }
}
