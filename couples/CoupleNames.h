#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/NumberedList.h"

// One set of names for the three pages of the couples panel: the lists, the quick lists and the set-up
// all read and write the numbered lists "M" and "H" (keys::Women, keys::Men).

// The names of a list in slot order with their slots, from slot 1 up to the higher of its top slot and
// its quick counter (so that names written by any page are found).
std::vector<std::pair<int, std::string>> NamedSlots(engine::PreferenceStore& prefs, const engine::ListKeys& keys);
// Brings the top slot up to every name and makes the entry count true again, so that the round, which
// reads a list up to its top slot, draws them all.
void CoverAllNames(engine::PreferenceStore& prefs, const engine::ListKeys& keys);
// Empties the list: every slot, the top slot, the entry count and the quick counter.
void ClearNames(engine::PreferenceStore& prefs, const engine::ListKeys& keys);
