/*
 * Checks dares that need a second player, the forfeits on the lose card and the limits that
 * players set on touching and drinking. The dare tests install a tiny deck with matching tags,
 * name the player on turn and draw many times, collecting the results in sets. A set that must
 * lack something is paired with one that must have it, so that a check cannot pass for want of
 * draws. Limits reach the game through the preferences and have to be there before the scene
 * loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bottle/DataPlayer.h"
#include "engine/ui/Label.h"
#include "game-state/ContentFiles.h"
#include "game-state/PlayerLimits.h"
#include "players/RewardWnier.h"
#include "tests/bottle/BottleFixture.h"

namespace {

// The game again with these limits written, as the roster's badges leave them.
void WithLimits(BottleGame& g, const std::vector<std::pair<std::string, PlayerLimits>>& limits) {
  // In a player's limits the first flag sits out touching and the second drinking: {true, false}
  // is no contact, {false, true} no drinks.
  LimitsBook book;
  for (const auto& [name, l] : limits) book.Set(name, l);
  book.Write(g.h.Prefs());
  // The scene is loaded again so that it starts with the limits just written. References taken
  // from the old scene are no longer good, so callers fetch Bank() after this call.
  g.h.Load(scene::Game);
  g.h.AdvanceGame(3.1);
}

PromptTags Pair(bool touch = false) {
  PromptTags t;
  t.touch = touch;
  t.pair = true;
  return t;
}

constexpr const char* kDeck = "retosCasualIngle";

// False when the part does not exist as well as when it or a parent is switched off. The panel
// itself must exist.
bool OnLoseCard(BottleGame& g, const char* part) {
  engine::Object* o = g.h.Find("Panel Perdiste")->Find(part);
  return o && o->ActiveInHierarchy();
}

// Read straight from the content in English, the language that Setup uses by default, so the texts
// can be compared with those on the card.
std::vector<std::string> Forfeits(const char* deck) {
  return ReadForfeits(std::string(BRINDALIA_TESTS_DIR) + "/../content", GameLanguage::English, nullptr)[deck];
}

}  // namespace

TEST(PairDare, NamesAnotherPlayerWithinTheirLimitsToo) {
  BottleGame g({{"Ana", "Luis", "Eva"}, mode::Divertido});
  WithLimits(g, {{"Eva", {true, false}}});
  GetData& bank = g.Bank();
  bank.InstallDeck(kDeck, {"First", "You and {2} build a tower.", "Shake hands with {2}, if they agree."});
  // One tag per entry, in the same order. "First" fills index 0, which these tests expect never to
  // be drawn.
  bank.tags[kDeck] = {{}, Pair(), Pair(true)};
  std::set<std::string> tower, hands;
  for (int i = 0; i < 200; ++i) {
    // Naming the player on turn by hand takes the place of a spin.
    bank.namesJugador = "Ana";
    bank.GenerarRetos();
    std::string shown = g.h.Text("Reto");
    EXPECT_EQ(shown.find("{2}"), std::string::npos) << shown;
    const std::string& partner = bank.Partner(DeckKind::Dare);
    // An empty partner would be found in any text, but it would also land in one of the sets and
    // fail the comparisons after the loop.
    EXPECT_NE(shown.find(partner), std::string::npos) << "the text names the partner it keeps: " << shown;
    (bank.ShownTags(DeckKind::Dare).touch ? hands : tower).insert(partner);
  }
  EXPECT_EQ(tower, (std::set<std::string>{"Luis", "Eva"})) << "never the player on turn";
  EXPECT_EQ(hands, (std::set<std::string>{"Luis"})) << "Eva sits out contact, as a partner too";
}

TEST(PairDare, IsNotDrawnWhenNoOtherPlayerMayJoinIt) {
  BottleGame g({{"Ana", "Luis", "Eva"}, mode::Divertido});
  // Both possible partners sit out contact and Ana cannot be her own, so the handshake has nobody
  // left and "Sing." must come up each time.
  WithLimits(g, {{"Luis", {true, false}}, {"Eva", {true, false}}});
  GetData& bank = g.Bank();
  bank.InstallDeck(kDeck, {"First", "Sing.", "Shake hands with {2}, if they agree."});
  bank.tags[kDeck] = {{}, {}, Pair(true)};
  for (int i = 0; i < 50; ++i) {
    bank.namesJugador = "Ana";
    bank.GenerarRetos();
    EXPECT_EQ(g.h.Text("Reto"), "Sing.");
  }
}

TEST(PairDare, NamelessPlayAsksForSomeone) {
  BottleGame g({{}, mode::Divertido});
  GetData& bank = g.Bank();
  bank.InstallDeck(kDeck, {"First", "You and {2} build a tower."});
  bank.tags[kDeck] = {{}, Pair()};
  bank.GenerarRetos();
  EXPECT_EQ(g.h.Text("Reto"), "You and someone build a tower.");
  EXPECT_EQ(bank.Partner(DeckKind::Dare), "");
}

TEST(Forfeit, TheLoseCardOffersOneOfTheDecksForfeitsWithAndWithoutNames) {
  auto forfeits = Forfeits("Divertido");
  ASSERT_FALSE(forfeits.empty());
  for (bool named : {true, false}) {
    BottleGame g(named ? BottleGame::Setup{{"Ana", "Luis", "Eva"}, mode::Divertido} : BottleGame::Setup{{}, mode::Divertido});
    // With names the choice opens some time after the stop; without names the dare can be tapped
    // at once.
    named ? g.SpinToChoice() : g.SpinToStop();
    g.Dare();
    g.TapIn("Panel Reto", "Button No Cumplido");
    ASSERT_TRUE(g.h.Visible("Panel Perdiste")) << named;
    EXPECT_TRUE(OnLoseCard(g, "Forfeit"));
    EXPECT_EQ(g.h.Text("Heading"), "Not done. Your forfeit:");
    EXPECT_FALSE(OnLoseCard(g, "Text")) << "the group-picks line gives way to the forfeit";
    EXPECT_NE(std::find(forfeits.begin(), forfeits.end(), g.h.Text("Forfeit")), forfeits.end()) << g.h.Text("Forfeit");
    EXPECT_TRUE(g.h.Tap("Button Ok"));
    EXPECT_FALSE(g.h.Visible("Panel Perdiste"));
  }
}

TEST(Forfeit, WithoutOneTheGroupPicks) {
  BottleGame g({{"Ana", "Luis", "Eva"}, mode::Divertido});
  g.SpinToChoice();
  g.Dare();
  ASSERT_TRUE(g.h.Visible("Panel Reto"));
  // Changed while the dare is already open: the forfeit is looked up on failing, with the mode of
  // that moment.
  g.Bank().modoGame = mode::Anadir;  // the own lists have no forfeits
  ASSERT_TRUE(g.TapIn("Panel Reto", "Button No Cumplido"));
  ASSERT_TRUE(g.h.Visible("Panel Perdiste"));
  EXPECT_TRUE(OnLoseCard(g, "Text"));
  EXPECT_FALSE(OnLoseCard(g, "Forfeit"));
  EXPECT_FALSE(OnLoseCard(g, "Heading"));
}

TEST(Forfeit, KeepsToTheLimitsOfWhoeverFailed) {
  BottleGame g({{"Ana", "Luis", "Eva"}, mode::Locos});
  WithLimits(g, {{"Ana", {false, true}}});
  GetData& bank = g.Bank();
  std::set<std::string> ana, luis;
  for (int i = 0; i < 300; ++i) {
    bank.namesJugador = "Ana";
    ana.insert(bank.Forfeit());
    bank.namesJugador = "Luis";
    luis.insert(bank.Forfeit());
  }
  // Counts the different forfeits that mention soda, the word that marks a drinking one here.
  auto drinks = [](const std::set<std::string>& seen) {
    return std::count_if(seen.begin(), seen.end(), [](const std::string& s) { return s.find("soda") != std::string::npos; });
  };
  EXPECT_EQ(drinks(ana), 0) << "Ana sits out drinking";
  // Proves that the word still occurs in the deck; otherwise the zero for Ana would mean nothing.
  EXPECT_GT(drinks(luis), 0);
  EXPECT_EQ(luis.size(), Forfeits("Locos").size()) << "every forfeit of the deck comes up";
}

// The winner's prize keeps to the winner's limits: a "no touching" badge never gets a slow dance.
TEST(Prizes, KeepToTheWinnersLimits) {
  int touchy = 0;
  for (const char* winner : {"Ana", "Luis"})
    for (int game = 0; game < 60; ++game) {
      BottleGame::Setup setup{{"Ana", "Luis"}, mode::Caliente};
      setup.seed = static_cast<std::uint64_t>(game + 1);
      // plant runs just before the scene loads, so the limits hold from the start and no second
      // load is needed.
      setup.plant = [](engine::PreferenceStore& prefs) {
        LimitsBook book;
        book.Set("Ana", {true, false});
        book.Write(prefs);
      };
      BottleGame g(setup);
      g.Seating().Seat(0)->puntos = winner == std::string("Ana") ? 1 : 0;
      g.Seating().Seat(1)->puntos = winner == std::string("Ana") ? 0 : 1;
      g.Bottle().RondasCount = g.End().finrondas;
      g.End().ComprobarFinRondas();
      g.h.Frame();
      RewardWnier& reward = *g.h.Find("Premio")->Get<RewardWnier>();
      for (auto& child : g.h.Find("Premio")->Children())
        if (child->ActiveSelf() && child->name.rfind("Premio ", 0) == 0) {
          // The tags are keyed by the label's object, and at() throws if a prize has none, so a
          // missing tag fails the test.
          bool touch = reward.tags.at(child.get()).touch;
          if (winner == std::string("Ana")) EXPECT_FALSE(touch) << child->Get<engine::Label>()->text;
          else touchy += touch;
        }
    }
  // If no contact prize ever came up for Luis, the checks for Ana would prove nothing.
  EXPECT_GT(touchy, 0) << "a winner without the badge still gets contact prizes";
}
