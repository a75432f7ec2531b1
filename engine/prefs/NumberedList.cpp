#include "engine/prefs/NumberedList.h"

#include <algorithm>

namespace engine {

int NumberedList::Add(std::string_view text) {
  int slot = TopSlot() + 1;
  store_.SetInt(keys_.topSlot, slot);
  store_.SetString(SlotKey(slot), text);
  store_.SetInt(keys_.entryCount, EntryCount() + 1);
  return slot;
}

void NumberedList::Delete(std::string_view slotKey) {
  store_.SetInt(keys_.entryCount, EntryCount() - 1);
  store_.DeleteKey(slotKey);
  Recount();
}

int NumberedList::Recount() {
  int count = 0;
  for (int n = 1, top = TopSlot(); n <= top; ++n)
    if (!Slot(n).empty()) ++count;
  store_.SetInt(keys_.entryCount, count);
  return count;
}

std::vector<std::string> NumberedList::ReadArray() const {
  std::vector<std::string> out(static_cast<std::size_t>(std::max(0, EntryCount())));
  std::size_t next = 0;
  for (int n = 1, top = TopSlot(); n <= top && next < out.size(); ++n) {
    std::string text = Slot(n);
    if (!text.empty()) out[next++] = std::move(text);
  }
  return out;
}

int NumberedList::QuickAdd(std::string_view text) {
  int slot = QuickCounter() + 1;
  store_.SetInt(keys_.quickCounter, slot);
  store_.SetString(SlotKey(slot), text);
  return slot;
}

void NumberedList::QuickClear() {
  for (int n = 1, q = QuickCounter(); n <= q; ++n) store_.SetString(SlotKey(n), "");
  store_.SetInt(keys_.quickCounter, 0);
}

}  // namespace engine
