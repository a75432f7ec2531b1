/*
 * Ends bottle games and checks what follows: the standings rows, the winner's title and names, the
 * spoken sentence, the vibration and the prize. Where the turns themselves do not matter, EndWith
 * skips them: it writes the seats' points, puts the round count at the limit and has finRondas
 * check it. Rows then reads the standings back as text. The prize tests look among the children of
 * "Premio", where the active label is the prize drawn. Points have to be written before the end
 * check, since the ranking is made from them.
 */
#include <gtest/gtest.h>

#include <set>

#include "bottle/DataPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "players/EndPanels.h"
#include "players/PrizeTexts.h"
#include "players/RewardWnier.h"
#include "players/finRinstante.h"
#include "players/winerdata.h"
#include "game-state/RoundLimits.h"
#include "tests/bottle/BottleFixture.h"

namespace {

// Sets the seats' points and ends the game at once.
void EndWith(BottleGame& g, const std::vector<int>& points) {
  // Seats follow the order of the roster, so points[0] goes to the first name. There must not be
  // more points than seats.
  for (std::size_t i = 0; i < points.size(); ++i) g.Seating().Seat(static_cast<int>(i))->puntos = points[i];
  // The count is put at the limit by hand, so the check on the next line sees a finished game
  // without a single spin.
  g.Bottle().RondasCount = g.End().finrondas;
  g.End().ComprobarFinRondas();
  g.h.Frame();
}

// n is the number of players and picks the rows laid out for a table of that size. A row becomes
// name, points and a W if its winner mark is on: Luis in first place with 5 points reads "Luis 5
// W".
std::vector<std::string> Rows(BottleGame& g, int n) {
  std::vector<std::string> out;
  for (winerdata* row : g.End().creador->players[n]) {
    bool win = row->emojiWin->ActiveSelf();
    out.push_back(row->playerName + " " + std::to_string(row->puntos) + (win ? " W" : ""));
  }
  return out;
}

}  // namespace

TEST(EndOfGame, TheFifthScoringEndsAFiveRoundGame) {
  BottleGame g({{"Ana", "Luis", "Eva"}, 1, 5});
  // The limit is 5, so turns 1 to 4 must leave the end panel closed.
  for (int turn = 1; turn <= 4; ++turn) {
    g.Turn(false, true);
    EXPECT_FALSE(g.h.Visible("Panel Fin Con Nombres")) << "turn " << turn;
  }
  EXPECT_TRUE(engine::Log::Contains("Aun no termina el juego"));
  g.Turn(false, true);
  EXPECT_TRUE(g.h.Visible("Panel Fin Con Nombres"));
  EXPECT_TRUE(engine::Log::Contains("Termino el juego"));
}

TEST(EndOfGame, StandingsRankInOrderAndATieIsASharedFirstPlace) {
  BottleGame g({{"Ana", "Luis", "Eva", "Sol"}, 1, 10, 1, 1});
  // Emptied so that the list compared below holds only what the end of the game adds.
  g.h.Platform().vibrations.clear();
  // Ana gets 3, Luis 5, Eva 5 and Sol 1. Ranked, that is 5, 5, 3, 1, and the tied Luis and Eva
  // stay in seat order.
  EndWith(g, {3, 5, 5, 1});
  // Before: "Luis 5 W", "Eva 5", with nothing said of the tie.
  EXPECT_EQ(Rows(g, 4), (std::vector<std::string>{"Luis 5 W", "Eva 5 W", "Ana 3", "Sol 1"}));
  EXPECT_EQ(g.h.Text("Nombre Ganador"), "Luis & Eva");
  EXPECT_EQ(g.h.Text("Titulo Ganador"), "Shared first place!");
  EXPECT_EQ(g.h.Platform().vibrations, (std::vector<std::int64_t>{55}));
  EXPECT_TRUE(g.h.Visible("objP4"));
  g.h.AdvanceGame(1.6);
  ASSERT_FALSE(g.h.Platform().sentences.empty());
  std::string said = g.h.Platform().sentences.back();
  // rfind with position 0 matches only at the start of the string. The prize that follows the
  // names is drawn, so its text is not known here and the next check asks only that something
  // follows.
  EXPECT_EQ(said.rfind("en|Shared first place! Luis & Eva ", 0), 0u) << said;
  EXPECT_GT(said.size(), std::string("en|Shared first place! Luis & Eva ").size()) << "the prize closes the sentence";
}

TEST(EndOfGame, ASingleWinnerIsCrownedAlone) {
  BottleGame g({{"Ana", "Luis", "Eva"}, 1, 10, 1, 1});
  EndWith(g, {2, 6, 1});
  EXPECT_EQ(Rows(g, 3), (std::vector<std::string>{"Luis 6 W", "Ana 2", "Eva 1"}));
  EXPECT_EQ(g.h.Text("Nombre Ganador"), "Luis");
  EXPECT_EQ(g.h.Text("Titulo Ganador"), "Winner!");
  g.h.AdvanceGame(1.6);
  ASSERT_FALSE(g.h.Platform().sentences.empty());
  EXPECT_EQ(g.h.Platform().sentences.back().rfind("en|Winner! Luis ", 0), 0u);
  EXPECT_TRUE(engine::Log::Contains("Estructura de dialogo ganador: Winner! Luis "));
}

TEST(EndOfGame, AllAtZeroEveryoneGetsARowAndAllShareTheFirstPlace) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  EndWith(g, {0, 0, 0});
  EXPECT_EQ(Rows(g, 3), (std::vector<std::string>{"Ana 0 W", "Luis 0 W", "Eva 0 W"}));
  EXPECT_EQ(g.h.Text("Nombre Ganador"), "Ana, Luis & Eva");
  EndWith(g, {0, 0, 0});
  EXPECT_EQ(Rows(g, 3).size(), 3u) << "a second end adds no rows";
}

TEST(EndOfGame, WithoutVoiceNoSentenceAndNamelessPlayEndsPlainly) {
  BottleGame g({{"Ana", "Luis"}});
  EndWith(g, {2, 1});
  g.h.AdvanceGame(2);
  EXPECT_TRUE(g.h.Platform().sentences.empty());
  BottleGame nameless({{}, 1, rounds::kFewest, 0});
  for (int round = 1; round <= rounds::kFewest; ++round) {
    // Cleared in each round, so the count after the loop covers the last round alone, the one that
    // ends the game.
    nameless.h.Platform().vibrations.clear();
    nameless.SpinToStop();
    // Nameless play takes this tap right after the stop, without the wait for the choice panel
    // that Turn makes.
    nameless.Dare();
    nameless.TapIn("Panel Reto", "Button Cumplido");
  }
  EXPECT_TRUE(nameless.h.Visible("Panel Fin Sin Nombres"));
  EXPECT_FALSE(nameless.h.Visible("Panel Fin Con Nombres"));
  EXPECT_EQ(nameless.h.Platform().vibrations.size(), 1u) << "only the spin's start: no end vibration";
}

TEST(Prizes, ComeFromTheListOfTheDeckPlayed) {
  struct Case {
    int mode;
    std::set<std::string> lists;
  };
  const Case cases[] = {{0, {"Premio Atrevido"}},
                        {3, {"Premio Sexuales"}},
                        {4, {"Premio Atrevido", "Premio Divertido", "Premio Locos", "Premio Picantes", "Premio Suaves"}},
                        {7, {"Premio Locos"}}};
  for (const Case& c : cases) {
    std::set<std::string> seen;
    // Seeds 1 to 40 vary the draw. The loop stops once the lists seen equal the expected ones; a
    // list from outside the set would keep them from ever being equal and fail the check after the
    // loop.
    for (int game = 0; game < 40; ++game) {
      BottleGame::Setup setup{{"Ana", "Luis"}, c.mode};
      setup.seed = static_cast<std::uint64_t>(game + 1);
      BottleGame g(setup);
      EndWith(g, {1, 0});
      engine::Object* box = g.h.Find("Premio");
      int shown = 0;
      for (auto& child : box->Children())
        if (child->ActiveSelf() && child->name.rfind("Premio ", 0) == 0) {
          seen.insert(child->name);
          ++shown;
          EXPECT_EQ(g.End().argumentoWin, child->Get<engine::Label>()->text) << "the text shown is the text said";
        }
      EXPECT_EQ(shown, 1);
      if (seen == c.lists) break;
    }
    EXPECT_EQ(seen, c.lists) << "mode " << c.mode;
  }
}

TEST(Prizes, AStrangeModeOrAnEmptyListGivesNoPrize) {
  BottleGame g({{"Ana", "Luis"}, 9});
  EndWith(g, {1, 0});
  EXPECT_EQ(g.End().argumentoWin, "");
  BottleGame empty({{"Ana", "Luis"}, 0});
  // Mode 0 draws from this list, so it has to be empty before the game ends and the prize is
  // picked.
  empty.h.Find("Premio")->Get<RewardWnier>()->textAtrevido.clear();
  EndWith(empty, {1, 0});
  EXPECT_EQ(empty.End().argumentoWin, "");
}

namespace {
class PrizePanel : public ::testing::TestWithParam<const char*> {};
}  // namespace

TEST_P(PrizePanel, HoldsEveryPrizeOfTheLanguageAtFourFifthsOfItsFontSizeOrMore) {
  BottleGame::Setup setup{{"Ana", "Luis"}};
  setup.language = GetParam();
  BottleGame g(setup);
  engine::Fonts fonts;
  std::set<std::string> lists;
  // Hidden labels are measured too, so no game has to be ended here.
  for (auto& child : g.h.Find("Premio")->Children()) {
    if (child->name.rfind("Premio ", 0) != 0) continue;
    lists.insert(child->name);
    const engine::Label& label = *child->Get<engine::Label>();
    engine::Vec2 box = child->Size();
    EXPECT_EQ(box, PrizeText::kBox) << "the content check measures the same box";
    EXPECT_EQ(label.style.size, PrizeText::Style().size);
    EXPECT_TRUE(engine::FitsComfortably(fonts, label.text, label.style, static_cast<int>(box.x), static_cast<int>(box.y)))
        << GetParam() << " " << child->name << ": \"" << label.text << "\"";
  }
  // Without this count, a language with no prize labels would pass with nothing measured.
  EXPECT_EQ(lists.size(), std::size(kPrizeDecks)) << "every deck has prizes";
}

INSTANTIATE_TEST_SUITE_P(Locales, PrizePanel, ::testing::Values("es_ES", "en_US", "pt_BR", "fr_FR", "it_IT", "id_ID", "ru_RU", "de_DE"));
