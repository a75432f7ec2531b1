#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PreferenceStore.h"

namespace engine {

// The keys of one numbered list: a string key per slot (prefix + slot number from 1), the top slot, the
// entry count and, for lists that have one, the quick editors' counter.
struct ListKeys {
  std::string_view prefix;
  std::string_view topSlot;
  std::string_view entryCount;
  std::string_view quickCounter;  // empty when the list has none
};

// The operations that the roster, the players' own truths and dares and the couple lists share. Slot
// numbers are never reused: a new entry takes top slot + 1, a deleted one leaves an empty slot.
class NumberedList {
 public:
  NumberedList(PreferenceStore& store, ListKeys keys) : store_(store), keys_(keys) {}

  std::string SlotKey(int slot) const { return std::string(keys_.prefix) + std::to_string(slot); }
  int TopSlot() const { return store_.GetInt(keys_.topSlot); }
  int EntryCount() const { return store_.GetInt(keys_.entryCount); }
  int QuickCounter() const { return store_.GetInt(keys_.quickCounter); }
  std::string Slot(int slot) const { return store_.GetString(SlotKey(slot)); }

  // Top slot + 1, then the text, then the entry count + 1, in this order. Returns the new slot.
  int Add(std::string_view text);
  // Entry count − 1, the slot key deleted, then a recount. The top slot stays.
  void Delete(std::string_view slotKey);
  // Counts the non-empty slots 1 to top slot and writes that as the entry count.
  int Recount();
  // An array sized by the entry count, filled with the non-empty slots 1 to top slot in slot order; slots
  // beyond its size are left out, places it cannot fill stay empty.
  std::vector<std::string> ReadArray() const;
  // Quick editors: counter + 1, the text under that slot; top slot and entry count untouched.
  int QuickAdd(std::string_view text);
  // Quick editors: the empty string under slots 1 to counter, then the counter 0.
  void QuickClear();

 private:
  PreferenceStore& store_;
  ListKeys keys_;
};

}  // namespace engine
