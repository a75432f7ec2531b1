#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game-state/ContentFiles.h"
#include "game-state/PlayerLimits.h"

namespace engine {
class PreferenceStore;
class Random;
}  // namespace engine

// Fresh prompts: every entry of a deck comes up once before any comes up again, across games and
// restarts. A deck's history is kept under "bolsa" + the deck's name (which names its language too):
// the fingerprint of the deck's texts, the last entry drawn and one bit per entry drawn. A deck whose
// texts changed starts afresh.
class FreshBag {
 public:
  // Decks longer than this are drawn from without a history, which keeps every stored value small.
  static constexpr std::size_t kMaxEntries = 4096;

  FreshBag(engine::PreferenceStore& prefs, std::string deck, const std::vector<std::string>& entries);

  bool Seen(std::size_t entry) const { return entry < seen_.size() && seen_[entry]; }
  int Last() const { return last_; }
  // Records a draw and writes the history.
  void Mark(std::size_t entry);
  void Forget(const std::vector<int>& entries);

  static std::string Fingerprint(const std::vector<std::string>& entries);

 private:
  engine::PreferenceStore& prefs_;
  std::string key_, fingerprint_;
  std::vector<bool> seen_;
  int last_ = -1;
};

// Which entries of a deck one draw may give.
struct DrawRule {
  int lo = 0, hi = 0;      // entries lo to hi - 1
  bool skipEmpty = false;  // an empty entry is no draw
  const std::vector<PromptTags>* tags = nullptr;  // entry by entry; entries past its end are untagged
  PlayerLimits limits;
  // The limits of the players who may join a [pair] entry; an entry none of them allows is no draw.
  // Null: nobody is named, so anyone may join.
  const std::vector<PlayerLimits>* partners = nullptr;
  bool fresh = false;
  int avoid = -1;  // not this entry again (a passed prompt), unless it is the only one left
  int shift = 0;   // the random number is drawn from lo + shift on (a Mix draw counts its entries from 1)
};

// The entry drawn, or nothing when no entry may be drawn. The random number is drawn from
// [lo, lo + candidates), so that with every entry a candidate it is exactly the uniform draw of [lo, hi).
std::optional<int> DrawEntry(engine::Random& random, engine::PreferenceStore& prefs, const std::string& deck,
                             const std::vector<std::string>& entries, const DrawRule& rule);
