/*
 * Checks that draws go through a whole deck before anything repeats, first in running games and
 * then on the stored record itself. The Game helper fills the preference store, loads the game
 * scene and draws through its bank. The history of each deck lives in that store, under "bolsa"
 * plus the deck name, so copying the store's values into a second game stands for a restart of the
 * program. The FreshBag tests need no scene and read or damage the record directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "bottle/FreshPrompts.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "tests/bottle/BottleFixture.h"

namespace {

std::vector<std::string> Numbered(int n, const std::string& stem = "e") {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

// A nameless game in a mode whose deck (or own dare list) is `entries`, its loader done.
struct Game {
  // The fixture has already started a game here. The preferences are written afterwards and the
  // scene is loaded again, so that the new game reads them.
  Game(int mode, const std::vector<std::string>& entries, bool fresh = true, const engine::MemoryPreferenceStore* earlier = nullptr)
      : g(Setup(mode)) {
    if (earlier)  // the store as the last run left it: a restart
      for (const auto& [key, value] : earlier->Values()) {
        if (auto* i = std::get_if<std::int32_t>(&value)) g.h.Prefs().SetInt(key, *i);
        else g.h.Prefs().SetString(key, std::get<std::string>(value));
      }
    // Written after the copy, so that the argument wins over a value carried from the earlier run.
    // 0 turns fresh draws on.
    g.h.Prefs().SetInt(keys::repite, fresh ? 0 : 1);
    if (mode == mode::Anadir) {
      // Keys count from 1: entries[0] goes to "R1". Both counters must hold the list's length.
      for (std::size_t i = 0; i < entries.size(); ++i) g.h.Prefs().SetString("R" + std::to_string(i + 1), entries[i]);
      g.h.Prefs().SetInt(keys::countRreal, static_cast<int>(entries.size()));
      g.h.Prefs().SetInt(keys::retocount, static_cast<int>(entries.size()));
    }
    g.h.Load(scene::Game);
    g.h.AdvanceGame(3.1);
    // Installed after the loader's wait, so that its blocks cannot replace the test deck. Anadir
    // takes its list from the preferences and Mix picks among families, so neither gets a deck
    // here; an empty list keeps the shipped one.
    if (mode != mode::Anadir && mode != mode::Mix && !entries.empty()) g.Bank().InstallDeck(DeckName(*FamilyOfMode(mode), DeckKind::Dare, GameLanguage::English), entries);
  }
  static BottleGame::Setup Setup(int mode) {
    BottleGame::Setup s;
    s.mode = mode;
    return s;
  }
  std::string Dare() {
    g.Bank().GenerarRetos();
    return g.Bank().Reto->text;
  }
  BottleGame g;
};

}  // namespace

// mode | entries | of which drawable
struct FreshCase {
  int mode;
  int entries;
  int drawable;
};
class FreshDraws : public ::testing::TestWithParam<FreshCase> {};

TEST_P(FreshDraws, EveryEntryComesUpOnceBeforeAnyComesBack) {
  const FreshCase c = GetParam();
  Game game(c.mode, Numbered(c.entries));
  std::set<std::string> seen;
  std::string previous;
  for (int i = 0; i < c.drawable; ++i) {
    previous = game.Dare();
    EXPECT_TRUE(seen.insert(previous).second) << "draw " << i + 1 << " repeats";
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.drawable));
  // With 51 entries the loop has used up e1 to e50, so draw 51 must be one of those, though not
  // the one drawn last.
  std::string next = game.Dare();
  EXPECT_EQ(seen.count(next), 1u) << "the deck starts again";
  EXPECT_NE(next, previous) << "but not with the entry just shown";
}

INSTANTIATE_TEST_SUITE_P(Decks, FreshDraws,
                         ::testing::Values(FreshCase{mode::Divertido, 51, 50},  // entry 0 is never drawn outside Mix
                                           FreshCase{mode::Anadir, 50, 50}));

TEST(FreshPrompts, OffTheDrawIsTheUniformOneRepeatsAndAll) {
  Game fresh(mode::Divertido, Numbered(50)), uniform(mode::Divertido, Numbered(50), false);
  // Both games get the same random values, so a difference comes from the draw itself. In the
  // uniform game 7 gives e7 every time; in the fresh one the second 7 has to lead to another
  // entry.
  for (Game* g : {&fresh, &uniform}) g->g.h.Rand().Script({7, 7, 7, 49});
  EXPECT_EQ(uniform.Dare(), "e7");
  EXPECT_EQ(uniform.Dare(), "e7");
  EXPECT_EQ(uniform.Dare(), "e7");
  EXPECT_EQ(uniform.Dare(), "e49");
  EXPECT_TRUE(uniform.g.h.Prefs().GetString("bolsaretosCasualIngle").empty()) << "and keeps no history";
  EXPECT_EQ(fresh.Dare(), "e7") << "a fresh deck's first draw is the uniform draw";
  EXPECT_NE(fresh.Dare(), "e7");
}

TEST(FreshPrompts, TheHistoryOutlivesTheGameAndTheProgram) {
  // The three stretches make 15 + 5 + 10 = 30 draws from 30 entries. The set reaches 30 only if no
  // draw repeats one from before the reload or the restart.
  std::set<std::string> seen;
  Game first(mode::Anadir, Numbered(30));
  for (int i = 0; i < 15; ++i) seen.insert(first.Dare());
  first.g.h.Load(scene::Game);  // the next game
  first.g.h.AdvanceGame(3.1);
  for (int i = 0; i < 5; ++i) seen.insert(first.Dare());
  Game restarted(mode::Anadir, Numbered(30), true, &first.g.h.Prefs());
  for (int i = 0; i < 10; ++i) seen.insert(restarted.Dare());
  EXPECT_EQ(seen.size(), 30u);
}

TEST(FreshPrompts, ShippedDecksLoaderBlocksAndMixAreFreshToo) {
  // Picantes is filled by the loader from its text block.
  Game blocks(mode::Picantes, {});
  GetData& bank = blocks.g.Bank();
  bank.GenerarRetos();
  const auto& deck = bank.Deck(Family::Picaros, DeckKind::Dare, GameLanguage::English);
  ASSERT_GT(deck.size(), 40u);
  std::set<std::string> seen{bank.Reto->text};
  // One dare is already in the set and entry 0 is never drawn, so a deck of n entries has n - 2
  // left to give: i runs from 2 to n - 1.
  for (std::size_t i = 2; i < deck.size(); ++i) EXPECT_TRUE(seen.insert(blocks.Dare()).second) << i;

  Game mix(mode::Mix, {});
  std::string name = DeckName(FamilyOfMixSlot(2), DeckKind::Dare, GameLanguage::English);
  mix.g.Bank().InstallDeck(name, Numbered(11));  // a Mix draw never shows a deck's last entry
  std::set<std::string> mixed;
  for (int i = 0; i < 10; ++i) {
    mix.g.h.Rand().Script({2});  // slot 2, whatever the entry
    EXPECT_TRUE(mixed.insert(mix.Dare()).second) << i;
  }
}

TEST(FreshBag, StartsAfreshWhenTheDeckChangesOrItsRecordIsBroken) {
  engine::MemoryPreferenceStore prefs;
  auto deck = Numbered(9);
  // Each line builds its own bag, so Mark has to write to the store at once for the next bag to
  // see it.
  FreshBag(prefs, "d", deck).Mark(3);
  EXPECT_TRUE(FreshBag(prefs, "d", deck).Seen(3));
  EXPECT_EQ(FreshBag(prefs, "d", deck).Last(), 3);
  auto changed = deck;
  changed[5] = "new text";
  EXPECT_FALSE(FreshBag(prefs, "d", changed).Seen(3)) << "one changed entry is a new deck";
  // A record reads fingerprint, last entry, then one hex digit per four entries, so nine entries
  // need three digits. The last two cases have the right fingerprint but a digit that is not hex,
  // or too few digits.
  for (std::string broken : std::vector<std::string>{"", "zz", "junk:1:0", FreshBag::Fingerprint(deck) + ":3:0g0", FreshBag::Fingerprint(deck) + ":3:0"}) {
    prefs.SetString("bolsad", broken);
    FreshBag bag(prefs, "d", deck);
    for (std::size_t i = 0; i < deck.size(); ++i) EXPECT_FALSE(bag.Seen(i)) << "\"" << broken << "\"";
  }
}

TEST(FreshBag, TheRecordStaysSmallAndHugeListsKeepNone) {
  engine::MemoryPreferenceStore prefs;
  engine::Random random(3);
  auto deck = Numbered(FreshBag::kMaxEntries);
  DrawRule rule{0, static_cast<int>(deck.size())};
  rule.fresh = true;
  for (int i = 0; i < 100; ++i) DrawEntry(random, prefs, "big", deck, rule);
  // The bound adds up the record's parts: fingerprint, separator, last index, separator, and a
  // digit for every four entries.
  EXPECT_LE(prefs.GetString("bolsabig").size(), 16 + 1 + 4 + 1 + FreshBag::kMaxEntries / 4);
  deck.push_back("one too many");
  // The upper end is exclusive and moves with the deck, so the extra entry can be drawn too. One
  // entry over the limit still gives a draw but leaves no record.
  rule.hi += 1;
  EXPECT_TRUE(DrawEntry(random, prefs, "huge", deck, rule).has_value());
  EXPECT_TRUE(prefs.GetString("bolsahuge").empty());
}
