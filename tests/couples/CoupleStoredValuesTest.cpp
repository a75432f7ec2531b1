// Stored values of the couples game that no editor writes (an edited or damaged store): the round reads
// them through the lists' bounds, so it starts, draws and counts as usual.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "couples/ComproPlay.h"
#include "tests/couples/CouplesFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The size is converted before the product, which is then computed in size_t. n must not be
// negative, since the conversion would turn it into a huge reservation.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  out.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct StoredCase {
  const char* what;
  std::function<void(engine::PreferenceStore&)> plant;  // over the women Ana and Eva and the man Juan
  Strings women = {"Ana", "Eva"};                        // what the round reads back
  Strings men = {"Juan"};
};

// GoogleTest finds this overload by the argument's type and prints the case's description in its
// messages, instead of the raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.what; }

class CoupleStoredValue : public ::testing::TestWithParam<StoredCase> {};

// The round with the values planted, after one whole draw.
struct PlantedRound {
  explicit PlantedRound(const StoredCase& c) : h(CouplesOptions("en_US")) {
    // The order matters: valid names first, then the planted values over them, and the scene last,
    // so that the round starts from the damaged store.
    StoreCouples(h, {"Ana", "Eva"}, {"Juan"});
    c.plant(h.Prefs());
    h.Load(scene::Couples);
    h.Frame();
    // Scripted random values make the draw repeatable. The two waits after the tap carry it
    // through to the choice panel.
    h.Rand().Script({20, 20});
    h.Tap("Button Sortear");
    h.AdvanceGame(20.05);
    h.AdvanceGame(20.6);
  }
  Game2& Game() { return *h.Get<Game2>("Game2"); }
  Harness h;
};

}  // namespace

TEST_P(CoupleStoredValue, TheRoundReadsWithinTheListsBoundsAndDraws) {
  PlantedRound r(GetParam());
  EXPECT_EQ(r.Game().lastM, GetParam().women);
  EXPECT_EQ(r.Game().lastH, GetParam().men);
  // These hold for every case, also where the stored top slot was INT_MAX, so the slots the round
  // goes through stay bounded.
  EXPECT_LE(r.Game().xpresfH, stored::kListSlots);
  EXPECT_LE(r.Game().xpresfM, stored::kListSlots);
  EXPECT_TRUE(r.h.Visible("VoRPanel")) << "the draw ran to the choice";
  // With no men there is no name to compare, and back() on an empty vector is undefined.
  if (!GetParam().men.empty()) {
    EXPECT_EQ(r.h.Text("Hombre"), GetParam().men.back());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Store, CoupleStoredValue,
    ::testing::Values(
        StoredCase{"entry counts INT_MAX",
                   [](engine::PreferenceStore& p) {
                     // A count far above the real number adds no players: the expected lists stay
                     // at the defaults, Ana and Eva against Juan.
                     p.SetInt(keys::hcount, INT_MAX);
                     p.SetInt(keys::mcount, INT_MAX);
                   }},
        StoredCase{"entry counts INT_MIN",
                   [](engine::PreferenceStore& p) {
                     // A count below zero is read as an empty list even though the names are still
                     // in their slots, so both expected lists are empty.
                     p.SetInt(keys::hcount, INT_MIN);
                     p.SetInt(keys::mcount, -1);
                   },
                   {},
                   {}},
        StoredCase{"top slots INT_MAX",
                   [](engine::PreferenceStore& p) {
                     p.SetInt(keys::countHreal, INT_MAX);
                     p.SetInt(keys::countMreal, INT_MAX);
                   }},
        StoredCase{"top slots INT_MIN",
                   [](engine::PreferenceStore& p) {
                     p.SetInt(keys::countHreal, INT_MIN);
                     p.SetInt(keys::countMreal, INT_MIN);
                   },
                   {},
                   {}},
        StoredCase{"a name above the highest slot the game writes",
                   [](engine::PreferenceStore& p) {
                     // The count promises two men, but the second lies five slots beyond the bound
                     // and is not read; Juan alone is expected.
                     p.SetInt(keys::countHreal, stored::kListSlots + 5);
                     p.SetInt(keys::hcount, 2);
                     p.SetString("H" + std::to_string(stored::kListSlots + 5), "Far");
                   }},
        StoredCase{"a name of one megabyte",
                   [](engine::PreferenceStore& p) { p.SetString("H1", Repeat("ñ", 1 << 19)); },
                   {"Ana", "Eva"},
                   {Repeat("ñ", stored::kNameLength)}}));

TEST(CoupleStoredValues, TheRoundCounterStaysAtTheLargestIntegerInsteadOfWrapping) {
  // The round raises this counter during the draw. Adding one to INT_MAX would overflow a signed
  // int, so the value must be held where it is.
  StoredCase c{"", [](engine::PreferenceStore& p) { p.SetInt(keys::Rounds, INT_MAX); }};
  PlantedRound r(c);
  EXPECT_EQ(r.h.Prefs().GetInt(keys::Rounds), INT_MAX);
}

TEST(CoupleStoredValues, ThePlayCheckWritesTheTopSlotsBackWithinTheirBound) {
  CouplesMenu m;
  engine::NumberedList(m.h.Prefs(), keys::Women).QuickAdd("Ana");
  engine::NumberedList(m.h.Prefs(), keys::Men).QuickAdd("Juan");
  // Planted after the names so that adding them cannot change these values. One is too high and
  // one too low, and the check must bring both into range: down to kListSlots and up to slot 1.
  m.h.Prefs().SetInt(keys::countHreal, INT_MAX);
  m.h.Prefs().SetInt(keys::countMreal, INT_MIN);
  m.Open(CouplesPanel::Quick);
  ASSERT_TRUE(m.Tap("Jugar Rapido"));
  EXPECT_EQ(m.Int(keys::countHreal), stored::kListSlots);
  EXPECT_EQ(m.Int(keys::countMreal), 1) << "brought up to the quick editor's name";
  m.h.Frame();
  ASSERT_EQ(m.h.SceneIndex(), scene::Couples);
  EXPECT_EQ(m.h.Get<Game2>("Game2")->lastH, (Strings{"Juan"}));
}

TEST(CoupleStoredValues, ThePlayCheckTakesNegativeQuickCountersForNone) {
  CouplesMenu m;
  // Both counters are below zero and no name is stored, so the total must come out as none rather
  // than as a negative or wrapped number.
  m.h.Prefs().SetInt(keys::xprefM, INT_MIN);
  m.h.Prefs().SetInt(keys::xprefH, -1);
  m.Open(CouplesPanel::Quick);
  ASSERT_TRUE(m.Tap("Jugar Rapido"));
  m.h.Frame();
  EXPECT_EQ(m.h.SceneIndex(), scene::Menu) << "no names: the round does not open";
}

TEST(CoupleStoredValues, DeletingANameWithACountAtTheLowestIntegerCountsWhatIsLeft) {
  CouplesMenu m;
  StoreCouples(m.h, {"Ana", "Eva"}, {"Juan"});
  m.h.Prefs().SetInt(keys::mcount, INT_MIN);
  m.h.Prefs().SetInt(keys::hcount, INT_MIN);
  m.Open();
  // The buttons' handlers are called directly. One of two women is deleted, leaving Eva and a
  // count of 1; the single man leaves 0. Subtracting one from INT_MIN would overflow, so the
  // result has to come from the names.
  m.RowOf("M1")->Get<dataMbutton>()->EliminarM();
  m.RowOf("H1")->Get<dataHbutton>()->EliminarH();
  m.h.Frame();
  EXPECT_EQ(m.Int(keys::mcount), 1);
  EXPECT_EQ(m.Int(keys::hcount), 0);
}
