#include "game-state/StoredLimits.h"

#include <algorithm>
#include <limits>

#include "game-state/Keys.h"

namespace stored {

int Players(engine::PreferenceStore& prefs) {
  engine::NumberedList roster(prefs, keys::Roster);
  // A count above the names there are (an edited store) would seat players without names.
  return std::min(roster.EntryCount(), roster.Filled());
}

int Rounds(engine::PreferenceStore& prefs) { return rounds::Clamped(prefs.GetInt(keys::Rondasf)); }

void CountOne(engine::PreferenceStore& prefs, std::string_view key) {
  int n = prefs.GetInt(key);
  prefs.SetInt(key, n == std::numeric_limits<int>::max() ? n : n + 1);
}

}  // namespace stored
