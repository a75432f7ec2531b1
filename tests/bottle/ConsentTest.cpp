/*
 * Covers the ways a player can be spared a prompt, and the countdown on timed dares. The pass
 * tests play whole turns through BottleGame and read the card, the seats' points and the pass
 * count. The limits tests store a LimitsBook, load the scene again and draw straight from the bank
 * many times, looking at the tags of what was dealt. The timer test installs a small deck and
 * scripts the random draws, so that it knows which dare comes up.
 */
#include <gtest/gtest.h>

#include "bottle/DareTimer.h"
#include "bottle/DataPlayer.h"
#include "bottle/PassControl.h"
#include "engine/core/Log.h"
#include "game-state/PlayerLimits.h"
#include "tests/bottle/BottleFixture.h"

namespace {

PassControl& Passes(BottleGame& g) { return *g.h.Get<PassControl>(kPassControlObject); }

// Looks at the first three seats only and skips an empty one. The -99 for an unknown name cannot
// be confused with the 0 and 2 expected below.
int Points(BottleGame& g, const std::string& name) {
  for (int i = 0; i < 3; ++i)
    if (DataPlayer* seat = g.Seating().Seat(i); seat && seat->playerName == name) return seat->puntos;
  return -99;
}


}  // namespace

TEST(Pass, DrawsAnotherOfTheSameKindOnceATurnAndScoresNothing) {
  BottleGame g({{"Ana", "Luis", "Eva"}, mode::Divertido});
  g.SpinToChoice();
  // Kept now, because the later checks of points and log need the player of this turn and the next
  // spin may pick another.
  std::string player = g.Bottle().showplayerName;
  g.Dare();
  std::string first = g.h.Text("Reto");
  ASSERT_TRUE(g.TapIn("Panel Reto", "Button Pasar"));
  EXPECT_NE(g.h.Text("Reto"), first);
  EXPECT_TRUE(g.h.Visible("Panel Reto")) << "the new dare waits for the group's judgement";
  EXPECT_FALSE(g.h.Visible("Button Pasar")) << "one pass a turn";
  EXPECT_EQ(Points(g, player), 0);
  EXPECT_EQ(g.Bottle().RondasCount, 1) << "the turn goes on";
  EXPECT_TRUE(engine::Log::Contains("Paso el reto: " + player));
  g.TapIn("Panel Reto", "Button Cumplido");
  EXPECT_EQ(Points(g, player), 2) << "the dare done after a pass scores as any";

  g.SpinToChoice();
  g.Truth();
  // Taken after Truth() has counted the choice, so any change seen after the pass would come from
  // the pass itself.
  int streak = g.Bottle().countchoseverda;
  std::string truth = g.h.Text("Verdad");
  ASSERT_TRUE(g.TapIn("Panel Verdad", "Button Pasar")) << "a new turn, a new pass";
  EXPECT_NE(g.h.Text("Verdad"), truth);
  EXPECT_EQ(g.Bottle().countchoseverda, streak) << "a pass is not a second truth";
  // One pass in each of the two turns: the total belongs to the game and is not reset when a turn
  // ends.
  EXPECT_EQ(Passes(g).passes, 2);
}

TEST(Pass, TheStandingsCountTheGamesPasses) {
  BottleGame g({{"Ana", "Luis"}, mode::Divertido, 5});
  g.SpinToChoice();
  g.Dare();
  g.TapIn("Panel Reto", "Button Pasar");
  g.TapIn("Panel Reto", "Button Cumplido");
  // The passed dare was judged once and counts as one round, so four more turns make the five that
  // end the game.
  for (int i = 0; i < 4; ++i) g.Turn(false, true);
  g.h.Frame();
  ASSERT_TRUE(g.h.Visible("Panel Fin Con Nombres"));
  engine::Object* tally = g.h.Find("Panel Fin Con Nombres")->Find("Pases");
  ASSERT_TRUE(tally && tally->ActiveInHierarchy());
  EXPECT_EQ(tally->Find("Texto")->Get<engine::Label>()->text, "Passes: 1");
}

// mode | limits | the tag the player is spared
struct LimitCase {
  int mode;
  PlayerLimits limits;
  // True counts touch tags and false counts drink tags. The matching limit must be set in limits,
  // or entries with that tag may be dealt and the zero below would not hold.
  bool touch;
};
class Limits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limits, APlayerIsNeverDealtAnEntryTaggedForTheirLimit) {
  const LimitCase c = GetParam();
  for (bool fresh : {true, false}) {
    BottleGame g({{"Ana", "Luis", "Eva"}, c.mode});
    LimitsBook book;
    book.Set("Ana", c.limits);
    book.Write(g.h.Prefs());
    g.h.Prefs().SetInt(keys::repite, fresh ? 0 : 1);
    // The constructor has already loaded the scene once, before the limits were stored. Loading
    // again gives a scene that starts with them in the preferences.
    g.h.Load(scene::Game);
    g.h.AdvanceGame(3.1);
    GetData& bank = g.Bank();
    // Reports on the entry last shown for that kind, so it has to be called straight after the
    // draw. The result adds to a counter as 0 or 1.
    auto tagged = [&](DeckKind kind) {
      PromptTags t = bank.ShownTags(kind);
      return c.touch ? t.touch : t.drink;
    };
    int spared = 0, dealt = 0;
    for (int i = 0; i < 1000; ++i) {
      // No bottle is spun, so the name is set by hand to say whose limits apply. Ana's draws must
      // give no tagged entry in 1000 rounds. Luis, who has no limits, must get more than 20, which
      // proves the deck holds such entries and that Ana's zero means something.
      bank.namesJugador = "Ana";
      bank.GenerarRetos();
      spared += tagged(DeckKind::Dare);
      bank.GeneradorVerdad();
      spared += tagged(DeckKind::Truth);
      bank.namesJugador = "Luis";
      bank.GenerarRetos();
      dealt += tagged(DeckKind::Dare);
    }
    EXPECT_EQ(spared, 0) << "fresh " << fresh;
    EXPECT_GT(dealt, 20) << "the others still get those entries";
  }
}

// Mix appears twice with both limits set, because one run counts only one of the two tags.
INSTANTIATE_TEST_SUITE_P(Decks, Limits,
                         ::testing::Values(LimitCase{mode::Sexuales, {true, false}, true},
                                           LimitCase{mode::Locos, {false, true}, false},
                                           LimitCase{mode::Mix, {true, true}, true},
                                           LimitCase{mode::Mix, {true, true}, false}));

TEST(Limits, TheBookKeepsWhatItCanReadAndStaysBounded) {
  engine::MemoryPreferenceStore prefs;
  // Line by line: TD gives Ana both limits, X is no known letter, T has no name after it, D gives
  // Luis the drink limit, and the last line has no tab. Two players remain.
  prefs.SetString(keys::limites, "TD\tAna\nX\tBad\nT\t\nD\tLuis\nno tab\n");
  LimitsBook book = LimitsBook::Read(prefs);
  EXPECT_EQ(book.For("Ana"), (PlayerLimits{true, true}));
  EXPECT_EQ(book.For("Luis"), (PlayerLimits{false, true}));
  EXPECT_EQ(book.Size(), 2u);
  book.Set("Line\nbreak", {true, false});
  EXPECT_EQ(book.Size(), 2u) << "a name that cannot be stored keeps no limits";
  // A hundred new names on top of Ana and Luis must stop at kMaxPlayers, without an error.
  for (int i = 0; i < 100; ++i) book.Set("P" + std::to_string(i), {true, false});
  EXPECT_EQ(book.Size(), LimitsBook::kMaxPlayers);
  book.KeepOnly({"Ana"});
  // Setting no limits for the one player left empties the book, so nothing is written for her.
  book.Set("Ana", {});
  book.Write(prefs);
  EXPECT_TRUE(prefs.GetString(keys::limites).empty());
}

TEST(DareTimer, ATimedDareCountsDownOnRealTimeOnceStarted) {
  BottleGame g({{"Ana", "Luis", "Eva"}, mode::Divertido});
  g.Bank().InstallDeck("retosCasualIngle", {"First", "Hop for thirty seconds", "Sing"});
  // Tags belong to deck entries by position, so this list needs the same length and order as the
  // deck above: index 1 gets 30 seconds and its neighbours none.
  g.Bank().tags["retosCasualIngle"] = {{}, {false, false, 30}, {}};
  g.h.Rand().Script({1, 1});  // the player, then the timed dare
  g.SpinToChoice();
  g.Dare();
  ASSERT_EQ(g.h.Text("Reto"), "Hop for thirty seconds");
  g.h.Frame();
  EXPECT_TRUE(g.h.Visible("Temporizador"));
  auto hint = [&g] { return g.h.Find("Panel Reto")->Find("Judge Hint")->ActiveInHierarchy(); };
  EXPECT_FALSE(hint()) << "the timer takes its line";
  EXPECT_EQ(g.h.Text("Tiempo"), "0:30");
  g.h.AdvanceReal(5);
  EXPECT_EQ(g.h.Text("Tiempo"), "0:30") << "it waits for its start";
  ASSERT_TRUE(g.TapIn("Panel Reto", "Button Empezar"));
  // Ten real seconds are forty on the game clock, so a countdown on game time would already be
  // over instead of showing 0:20.
  g.h.AdvanceReal(10);
  EXPECT_EQ(g.h.Text("Tiempo"), "0:20") << "real seconds, not the game's fourfold ones";
  // Together with the ten before, this makes 30.1 seconds, just past the end.
  g.h.AdvanceReal(20.1);
  EXPECT_EQ(g.h.Text("Tiempo"), "Time's up!");
  EXPECT_FALSE(g.h.Visible("Button Empezar"));
  g.TapIn("Panel Reto", "Button Cumplido");

  g.h.Rand().Script({0, 2});
  g.SpinToChoice();
  g.Dare();
  g.h.Frame();
  EXPECT_EQ(g.h.Text("Reto"), "Sing");
  EXPECT_FALSE(g.h.Visible("Temporizador")) << "an untimed dare has none";
  EXPECT_TRUE(hint());
}
