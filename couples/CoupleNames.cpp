/*
 * Reads, repairs and clears a numbered name list in the preferences. All three operations take
 * their range from the higher of the top slot and the quick counter.
 */
#include "couples/CoupleNames.h"

#include <algorithm>

namespace {

int Highest(const engine::NumberedList& list) { return std::max(list.TopSlot(), list.QuickCounter()); }

}  // namespace

std::vector<std::pair<int, std::string>> NamedSlots(engine::PreferenceStore& prefs, const engine::ListKeys& keys) {
  engine::NumberedList list(prefs, keys);
  std::vector<std::pair<int, std::string>> out;
  // Blank slots are passed over without renumbering: "Ana", " ", "Eva" in slots 1 to 3 give (1,
  // "Ana") and (3, "Eva").
  for (int n = 1, top = Highest(list); n <= top; ++n)
    if (std::string name = list.Slot(n); name.find_first_not_of(" \t\r\n") != std::string::npos)
      out.emplace_back(n, std::move(name));
  return out;
}

void CoverAllNames(engine::PreferenceStore& prefs, const engine::ListKeys& keys) {
  engine::NumberedList list(prefs, keys);
  // Written back bounded either way: a raw top slot left here would size the round's reading.
  prefs.SetInt(keys.topSlot, Highest(list));
  list.Recount();
}

void ClearNames(engine::PreferenceStore& prefs, const engine::ListKeys& keys) {
  engine::NumberedList list(prefs, keys);
  // Slots go before the counters, because the range to delete is worked out from those counters.
  for (int n = 1, top = Highest(list); n <= top; ++n) prefs.DeleteKey(list.SlotKey(n));
  prefs.SetInt(keys.topSlot, 0);
  prefs.SetInt(keys.entryCount, 0);
  prefs.SetInt(keys.quickCounter, 0);
}
