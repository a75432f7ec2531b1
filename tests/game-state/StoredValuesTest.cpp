// Values in the store that the game itself never writes (an edited or damaged store): every reader keeps
// within the bounds of what the game can hold, so the scenes start, play and end as usual.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "bottle/DataPlayer.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/StoredLimits.h"
#include "players/finRondas.h"
#include "tests/bottle/BottleFixture.h"

namespace {

// Counts copies of the string, not bytes: "ñ" takes two bytes in UTF-8, so 100000 copies are
// 200000 bytes.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// One damaged store: plant overwrites values before the game starts, and check looks at the
// running game afterwards.
struct Hostile {
  const char* what;
  std::function<void(engine::PreferenceStore&)> plant;  // over a roster of Ana, Luis and Eva
  std::function<void(BottleGame&)> check;
};

// GoogleTest finds this by the type's namespace and prints the case's name in its messages;
// without it, it would dump the bytes of the struct.
void PrintTo(const Hostile& c, std::ostream* os) { *os << c.what; }

class HostileValue : public ::testing::TestWithParam<Hostile> {};

}  // namespace

TEST_P(HostileValue, TheGameStartsAndPlays) {
  BottleGame::Setup setup{{"Ana", "Luis", "Eva"}, 1, 5};
  // Must be set before the BottleGame is built, because the constructor takes the setup and the
  // damage has to be in the store when the game reads it.
  setup.plant = GetParam().plant;
  BottleGame g(setup);
  GetParam().check(g);
}

TEST(StoredValues, ARosterPastItsBoundsOpensInTheMenu) {
  Harness h;
  // The two names go in by the normal route first, so the raw writes below damage a roster that
  // was whole.
  for (const char* name : {"Ana", "Luis"}) engine::NumberedList(h.Prefs(), keys::Roster).Add(name);
  h.Prefs().SetInt(keys::playerb, INT_MAX);
  h.Prefs().SetInt(keys::playercount, 500000000);
  h.Prefs().SetString("j2", Repeat("ñ", 100000));
  h.Load(scene::Menu);
  h.Frames(2);
  // The menu shows the names it really found, not the stored count of 500000000. Walking up to
  // either planted number would also keep the test from finishing in reasonable time.
  EXPECT_EQ(h.Text("totalPlayers"), "2/15");
}

INSTANTIATE_TEST_SUITE_P(
    Store, HostileValue,
    ::testing::Values(
        // what                              planted over the roster              what the game does with it
        Hostile{"top slot INT_MAX, fewer names than the count",
                [](engine::PreferenceStore& p) {
                  // The two numbers disagree with each other and with the three names. The seats
                  // must follow the names, with Eva still last at index 2.
                  p.SetInt(keys::playerb, INT_MAX);
                  p.SetInt(keys::playercount, 5);
                },
                [](BottleGame& g) {
                  EXPECT_EQ(g.Seating().numplayer, 3);
                  EXPECT_EQ(g.Seating().Seat(2)->playerName, "Eva");
                }},
        Hostile{"player count 500000000",
                [](engine::PreferenceStore& p) { p.SetInt(keys::playercount, 500000000); },
                [](BottleGame& g) {
                  // Five turns are the full length set by the setup, so the end panel must show,
                  // with three scores rather than one for each counted player.
                  for (int turn = 0; turn < 5; ++turn) g.Turn(false, true);
                  EXPECT_TRUE(g.h.Visible("Panel Fin Con Nombres"));
                  EXPECT_EQ(g.End().puntosOrd.size(), 3u);
                }},
        Hostile{"a name of 100000 characters",
                [](engine::PreferenceStore& p) { p.SetString("j2", Repeat("ñ", 100000)); },
                [](BottleGame& g) { EXPECT_EQ(g.Seating().Seat(1)->playerName, Repeat("ñ", stored::kNameLength)); }},
        Hostile{"own lists with top slots INT_MAX and a count of 100000000",
                [](engine::PreferenceStore& p) {
                  p.SetInt(keys::Modo, 4);
                  // The lists have gaps and their counts are wrong as well. "V9" lies beyond the
                  // count of 2 and must still be found, and the empty slots between "V1" and "V9"
                  // must not become entries.
                  p.SetInt(keys::countVreal, INT_MAX);
                  p.SetInt(keys::countRreal, INT_MAX);
                  p.SetInt(keys::retocount, 100000000);
                  p.SetInt(keys::verdacount, 2);
                  p.SetString("R7", "Sing");
                  p.SetString("V1", "Tell");
                  p.SetString("V9", "Show");
                },
                [](BottleGame& g) {
                  // Only an upper bound is checked for the dares, whereas the truths are compared
                  // entry by entry.
                  EXPECT_LE(g.Bank().addReto.size(), std::size_t{stored::kListSlots});
                  EXPECT_EQ(g.Bank().addVerdad, (std::vector<std::string>{"Tell", "Show"}));
                }},
        Hostile{"rounds INT_MAX and a lifetime count at INT_MAX",
                [](engine::PreferenceStore& p) {
                  p.SetInt(keys::Rondasf, INT_MAX);
                  p.SetInt(keys::Rounds, INT_MAX);
                },
                [](BottleGame& g) {
                  // The rounds are brought down to 50 rather than refused, so the game still
                  // starts. The lifetime count is a separate value: one more turn would take it
                  // past INT_MAX, and overflow of a signed int is undefined in C++.
                  EXPECT_EQ(g.End().finrondas, 50);
                  g.Turn(false, true);
                  EXPECT_EQ(g.h.Prefs().GetInt(keys::Rounds), INT_MAX) << "held, not wrapped round";
                }}));
