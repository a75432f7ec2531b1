/*
 * Rewrites quick entries in the preference store in place, so that the list holds plain texts.
 * AdoptQuickEntries makes the same pass over the truths and then the dares, and EntryText tells
 * slot by slot whether a string has the old form. The counter set to 0 makes a later run return
 * early.
 */
#include "game-state/OwnEntries.h"

#include <algorithm>

#include "engine/prefs/NumberedList.h"
#include "game-state/Keys.h"

namespace own {

std::string EntryText(std::string_view stored) {
  // The signature of an older quick entry: digits, ".- ", the text, one line feed at the end.
  std::size_t digits = stored.find_first_not_of("0123456789");
  // An empty or all-digit string gives npos, which ends the test before back() is reached.
  if (digits == 0 || digits == std::string_view::npos || stored.substr(digits, 3) != ".- " || stored.back() != '\n')
    return std::string(stored);
  // "12.- Sing\n" has digits = 2, so the text starts at index 5.
  std::string_view text = stored.substr(digits + 3);
  text.remove_suffix(1);
  return std::string(text);
}

namespace {

void Adopt(engine::PreferenceStore& prefs, const engine::ListKeys& keys) {
  engine::NumberedList list(prefs, keys);
  int quick = list.QuickCounter(), top = list.TopSlot();
  if (quick == 0 && prefs.GetInt(keys.quickCounter) == 0) return;
  for (int n = 1, last = std::max(quick, top); n <= last; ++n) {
    std::string key = list.SlotKey(n), stored = prefs.GetString(key), text = EntryText(stored);
    // An old entry left with only spaces or tabs is stored as "".
    if (text != stored) prefs.SetString(key, text.find_first_not_of(" \t") == std::string::npos ? "" : text);
  }
  if (quick > top) prefs.SetInt(keys.topSlot, quick);
  prefs.SetInt(keys.quickCounter, 0);
  list.Recount();
}

}  // namespace

void AdoptQuickEntries(engine::PreferenceStore& prefs) {
  Adopt(prefs, keys::OwnTruths);
  Adopt(prefs, keys::OwnDares);
}

}  // namespace own
