#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PreferenceStore.h"

namespace engine {

// The keys of one numbered list: a string key per slot (prefix + slot number from 1), the top slot, the
// entry count and, for lists that have one, the quick editors' counter; and the bounds of what is read
// back, so that no stored number or text sizes a loop, an array or a text past what the list can hold.
struct ListKeys {
  std::string_view prefix;
  std::string_view topSlot;
  std::string_view entryCount;
  std::string_view quickCounter;  // empty when the list has none
  int slots = 0;                  // the highest slot read; 0: no bound
  int entries = 0;                // the most entries; 0: as many as there are slots
  int textLength = 0;             // code points kept of a slot's text; 0: all of it
};

// The operations that the roster, the players' own truths and dares and the couple lists share. Slot
// numbers are never reused: a new entry takes top slot + 1, a deleted one leaves an empty slot.
class NumberedList {
 public:
  NumberedList(PreferenceStore& store, ListKeys keys) : store_(store), keys_(keys) {}

  std::string SlotKey(int slot) const { return std::string(keys_.prefix) + std::to_string(slot); }
  // The counters as stored, brought within the list's bounds (a negative one reads 0).
  int TopSlot() const { return Bounded(keys_.topSlot, keys_.slots); }
  int EntryCount() const { return Bounded(keys_.entryCount, keys_.entries ? keys_.entries : keys_.slots); }
  int QuickCounter() const { return Bounded(keys_.quickCounter, keys_.slots); }
  // The slot's text, cut to the list's length at a whole character.
  std::string Slot(int slot) const;

  // Top slot + 1, then the text, then the entry count + 1, in this order. Returns the new slot, or 0
  // when every slot up to the bound holds an entry. A list
  // whose top slot has reached its bound is first packed: its entries move down to slots 1, 2, … in order,
  // so that a long life of adds and deletes never runs out of slots (the only time a slot is reused).
  int Add(std::string_view text);
  // Entry count − 1, the slot key deleted, then a recount. The top slot stays.
  void Delete(std::string_view slotKey);
  // Counts the non-empty slots 1 to top slot and writes that as the entry count.
  int Recount();
  // The same count, written nowhere.
  int Filled() const;
  // An array sized by the entry count, filled with the non-empty slots 1 to top slot in slot order; slots
  // beyond its size are left out, places it cannot fill stay empty.
  std::vector<std::string> ReadArray() const;
  // Quick editors: counter + 1, the text under that slot; top slot and entry count untouched.
  int QuickAdd(std::string_view text);
  // Quick editors: the empty string under slots 1 to counter, then the counter 0.
  void QuickClear();

 private:
  int Bounded(std::string_view key, int most) const;
  void Pack();

  PreferenceStore& store_;
  ListKeys keys_;
};

}  // namespace engine
