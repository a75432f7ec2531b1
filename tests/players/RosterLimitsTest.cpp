/*
 * Checks the two badges of a roster row against the limits kept in the store. The book is keyed by
 * the player's name, so the test compares what the row draws with what the book returns, first
 * after taps, then after the panel is built again, and last after the player is deleted.
 */
#include <gtest/gtest.h>

#include "game-state/PlayerLimits.h"
#include "tests/players/RosterFixture.h"

namespace {

// A missing row, badge or slash also reads as not struck, so a false result alone doesn't show
// that the badge exists.
bool Struck(RosterFixture& r, const std::string& cell, const char* badge) {
  engine::Object* row = r.h.Find(cell);
  engine::Object* b = row ? row->Find(badge) : nullptr;
  engine::Object* slash = b ? b->Find("Tachado") : nullptr;
  return slash && slash->ActiveInHierarchy();
}

}  // namespace

TEST(RosterLimits, ARowsBadgesMarkItsPlayerByNameAndLeavingTheRosterForgetsThem) {
  RosterFixture r({{"Ana", "Luis", "Eva"}});
  r.Open();
  r.Pass(playersBottle::kFirstRefresh + 0.5);
  std::string luis = RosterFixture::Cell(1, 0);
  ASSERT_EQ(r.Row(1, 0)->nameStri, "Luis");
  EXPECT_FALSE(Struck(r, luis, "Sin Contacto"));
  ASSERT_TRUE(r.h.TapIn(luis, "Sin Contacto"));
  ASSERT_TRUE(r.h.TapIn(luis, "Sin Alcohol"));
  EXPECT_TRUE(Struck(r, luis, "Sin Contacto"));
  EXPECT_EQ(LimitsBook::Read(r.h.Prefs()).For("Luis"), (PlayerLimits{true, true}));
  EXPECT_FALSE(LimitsBook::Read(r.h.Prefs()).For("Ana").Any());
  ASSERT_TRUE(r.h.TapIn(luis, "Sin Alcohol"));
  EXPECT_EQ(LimitsBook::Read(r.h.Prefs()).For("Luis"), (PlayerLimits{true, false})) << "a second tap takes it off";

  r.Open();  // built again: the marks are read back from the store
  r.Pass(playersBottle::kFirstRefresh + 0.5);
  EXPECT_TRUE(Struck(r, luis, "Sin Contacto"));
  EXPECT_FALSE(Struck(r, luis, "Sin Alcohol"));

  ASSERT_TRUE(r.h.TapIn(luis, "Eliminar Jugador"));
  r.h.Frame();
  std::string ana = RosterFixture::Cell(0, 0);
  // This tap writes the book again after Luis has gone, and his marks must not come back with
  // Ana's.
  ASSERT_TRUE(r.h.TapIn(ana, "Sin Alcohol"));
  EXPECT_FALSE(LimitsBook::Read(r.h.Prefs()).For("Luis").Any()) << "Luis left the roster";
  EXPECT_TRUE(LimitsBook::Read(r.h.Prefs()).For("Ana").noDrink);
}
