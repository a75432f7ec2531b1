/*
 * Picks a random entry of a deck and remembers which ones have come up. DrawEntry first filters
 * the entries by its rule; when the rule asks for fresh prompts it loads a FreshBag from the
 * preferences, picks among the unseen entries and marks the pick, which writes the history back. A
 * bag lives for one draw, so the stored value is what links one draw to the next.
 */
#include "bottle/FreshPrompts.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/core/Numbers.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "game-state/Keys.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// The line feed mixed in after each entry keeps the boundaries in the hash: "ab" as one entry and
// "a", "b" as two differ.
std::string FreshBag::Fingerprint(const std::vector<std::string>& entries) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  auto mix = [&h](unsigned char c) {
    h ^= c;
    h *= 1099511628211ull;
  };
  for (const auto& e : entries) {
    for (unsigned char c : e) mix(c);
    mix('\n');
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

// The stored value: fingerprint ":" last entry ":" hex digits, each holding four entries, lowest first.
FreshBag::FreshBag(engine::PreferenceStore& prefs, std::string deck, const std::vector<std::string>& entries)
    : prefs_(prefs), key_(std::string(keys::bolsaPrefix) + deck), fingerprint_(Fingerprint(entries)),
      seen_(entries.size(), false) {
  std::string value = prefs_.GetString(key_);
  auto first = value.find(':'), second = first == std::string::npos ? first : value.find(':', first + 1);
  // Leaving early keeps the bag as initialised: nothing seen and no last entry.
  if (second == std::string::npos || value.substr(0, first) != fingerprint_) return;
  std::string last = value.substr(first + 1, second - first - 1), bits = value.substr(second + 1);
  // Four entries share a digit, rounded up: 5 entries need (5 + 3) / 4 = 2 digits.
  if (bits.size() != (entries.size() + 3) / 4) return;
  for (std::size_t d = 0; d < bits.size(); ++d) {
    int v = HexValue(bits[d]);
    if (v < 0) {
      // Digits before the bad one have already set flags, so they are wiped rather than left half
      // read.
      std::fill(seen_.begin(), seen_.end(), false);
      return;
    }
    for (std::size_t b = 0; b < 4 && d * 4 + b < seen_.size(); ++b) seen_[d * 4 + b] = (v >> b) & 1;
  }
  if (!last.empty() && last.size() <= 5 && std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; }))
    last_ = engine::WholeNumber(last).value_or(last_);
}

void FreshBag::Mark(std::size_t entry) {
  if (entry >= seen_.size()) return;
  seen_[entry] = true;
  last_ = static_cast<int>(entry);
  std::string bits;
  // With 5 entries, of which 0 and 2 are seen, the first digit is 1 + 4 = 5 and the second 0,
  // stored as "50".
  for (std::size_t d = 0; d * 4 < seen_.size(); ++d) {
    int v = 0;
    for (std::size_t b = 0; b < 4 && d * 4 + b < seen_.size(); ++b) v |= seen_[d * 4 + b] << b;
    bits += "0123456789abcdef"[v];
  }
  prefs_.SetString(key_, fingerprint_ + ":" + std::to_string(last_) + ":" + bits);
}

// Changes the flags in memory alone; the next Mark stores them. The last entry is kept, since a
// new round still has to avoid it.
void FreshBag::Forget(const std::vector<int>& entries) {
  for (int e : entries)
    if (e >= 0 && static_cast<std::size_t>(e) < seen_.size()) seen_[e] = false;
}

std::optional<int> DrawEntry(engine::Random& random, engine::PreferenceStore& prefs, const std::string& deck,
                             const std::vector<std::string>& entries, const DrawRule& rule) {
  std::vector<int> allowed;
  int hi = std::min(rule.hi, static_cast<int>(entries.size()));
  for (int i = std::max(0, rule.lo); i < hi; ++i) {
    if (rule.skipEmpty && entries[i].empty()) continue;
    if (rule.tags && static_cast<std::size_t>(i) < rule.tags->size()) {
      const PromptTags& tags = (*rule.tags)[i];
      if (!rule.limits.Allows(tags)) continue;
      if (tags.pair && rule.partners &&
          std::none_of(rule.partners->begin(), rule.partners->end(), [&](const PlayerLimits& l) { return l.Allows(tags); }))
        continue;
    }
    allowed.push_back(i);
  }
  // The default of -1 matches no index and removes nothing.
  if (allowed.size() > 1) std::erase(allowed, rule.avoid);
  if (allowed.empty()) return std::nullopt;
  // The same offset is added to the bounds and taken off again, so the index always starts at 0:
  // with lo 1 and three candidates, 1 to 3 is drawn and becomes 0 to 2.
  auto pick = [&](const std::vector<int>& from) {
    int first = rule.lo + rule.shift;
    return from[static_cast<std::size_t>(random.Range(first, first + static_cast<int>(from.size())) - first)];
  };
  if (!rule.fresh || entries.size() > FreshBag::kMaxEntries) return pick(allowed);
  FreshBag bag(prefs, deck, entries);
  std::vector<int> fresh;
  std::copy_if(allowed.begin(), allowed.end(), std::back_inserter(fresh), [&](int i) { return !bag.Seen(i); });
  if (fresh.empty()) {
    // Everything this draw may give has come up: the round starts again for the whole deck, not with the
    // entry just shown. Forgetting only what this player may draw would keep the entries their limits
    // spare them marked for good, and the other players would never be dealt those again.
    std::vector<int> range;
    for (int i = std::max(0, rule.lo); i < hi; ++i) range.push_back(i);
    bag.Forget(range);
    // The candidates still respect the player's limits; only the history was cleared.
    fresh = allowed;
    if (fresh.size() > 1) std::erase(fresh, bag.Last());
  }
  int chosen = pick(fresh);
  bag.Mark(static_cast<std::size_t>(chosen));
  return chosen;
}
