/*
 * Runs numbered lists over an in-memory store and checks both what the lists return and the raw
 * keys they leave behind. Entries lie under a prefix plus a slot number, next to one integer for
 * the top slot used and another for the entry count. The tests show how adding, deleting,
 * recounting, quick adding and reading treat these numbers when they disagree. Some tests write
 * the keys directly to set up such a state, so the key names are part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/NumberedList.h"
#include "game-state/Keys.h"

using engine::NumberedList;

class NumberedListTest : public ::testing::Test {
 protected:
  engine::MemoryPreferenceStore store;
  NumberedList roster{store, keys::Roster};
  NumberedList truths{store, keys::OwnTruths};
};

TEST_F(NumberedListTest, DeletedSlotsAreSkippedAndNeverReused) {
  for (const char* name : {"Ana", "Luis", "Eva", "Pio", "Sol"}) roster.Add(name);
  EXPECT_EQ(store.GetInt("playerb"), 5);
  // The five names fill j1 to j5. Deleting two lowers the count from 5 to 3 but leaves the top
  // slot at 5, so the next add goes to j6.
  roster.Delete("j2");
  roster.Delete("j4");
  EXPECT_EQ(store.GetInt("playercount"), 3);
  EXPECT_EQ(roster.ReadArray(), (std::vector<std::string>{"Ana", "Eva", "Sol"}));
  EXPECT_EQ(roster.Add("Max"), 6) << "a new entry never refills a free slot";
  EXPECT_EQ(store.GetString("j6"), "Max");
  EXPECT_EQ(store.GetInt("playerb"), 6);
}

TEST_F(NumberedListTest, AnEmptyStringIsAFreeSlot) {
  roster.Add("Ana");
  roster.Add("");
  roster.Add("Eva");
  EXPECT_EQ(store.GetInt("playercount"), 3) << "an add counts the entry before any recount";
  EXPECT_EQ(roster.Recount(), 2);
  EXPECT_EQ(roster.ReadArray(), (std::vector<std::string>{"Ana", "Eva"}));
}

TEST_F(NumberedListTest, QuickEntriesAboveTheTopSlotAreNotRead) {
  truths.Add("A");
  truths.Add("B");
  // Quick adds start at V1 and overwrite A and B; the third lands in V3, above the top slot 2, so
  // the read leaves it out.
  truths.QuickAdd("1.- q1\n");
  truths.QuickAdd("2.- q2\n");
  truths.QuickAdd("3.- q3\n");
  EXPECT_EQ(store.GetInt("countVreal"), 2) << "quick adds leave the top slot alone";
  EXPECT_EQ(store.GetInt("verdacount"), 2);
  EXPECT_EQ(truths.ReadArray(), (std::vector<std::string>{"1.- q1\n", "2.- q2\n"}));
  truths.QuickClear();
  EXPECT_EQ(store.GetInt("xprefV"), 0);
  EXPECT_EQ(store.GetString("V3"), "");
  EXPECT_EQ(store.GetString("V1"), "") << "the clear empties the slots even where the list editor wrote";
}

TEST_F(NumberedListTest, ReadingNeverGoesPastTheEntryCount) {
  truths.Add("A");
  store.SetString("V1", "");
  truths.QuickAdd("x");   // fills slot 1 again, the count is still 1
  store.SetInt("countVreal", 3);
  store.SetString("V2", "B");
  store.SetString("V3", "C");
  auto read = truths.ReadArray();
  EXPECT_EQ(read, (std::vector<std::string>{"x"})) << "more non-empty slots than the count: the first ones fit";
  store.SetInt("verdacount", 5);
  EXPECT_EQ(truths.ReadArray(), (std::vector<std::string>{"x", "B", "C", "", ""})) << "places it cannot fill stay empty";
  store.SetInt("verdacount", -2);
  EXPECT_TRUE(truths.ReadArray().empty());
}

TEST_F(NumberedListTest, AnAddAtTheLastSlotPacksTheListFirst) {
  // Setting the top slot to its limit forces the packing: Ana moves from j4 to j1, Luis from j700
  // to j2, and Eva gets 3.
  store.SetInt("playerb", keys::Roster.slots);
  store.SetString("j4", "Ana");
  store.SetString("j700", "Luis");
  EXPECT_EQ(roster.Add("Eva"), 3);
  EXPECT_EQ(roster.ReadArray(), (std::vector<std::string>{"Ana", "Luis", "Eva"}));
  EXPECT_EQ(store.GetInt("playerb"), 3);
  EXPECT_EQ(store.GetString("j700"), "") << "moved, not copied";
}
