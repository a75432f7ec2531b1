/*
 * Stores a list of texts in a flat preference store, one key per slot, with counters beside them.
 * An empty text marks a free slot, so loops run from 1 to the top slot and skip the empty ones.
 * The quick editors use the same slot keys but a counter of their own.
 */
#include "engine/prefs/NumberedList.h"

#include <algorithm>

namespace engine {

namespace {

// The first `most` characters of a UTF-8 text, never cutting one in two.
std::string CutToCharacters(std::string text, int most) {
  // Bytes of the form 10xxxxxx continue a character, so only the others are counted. For "aéb" and
  // 2, the b at byte 3 finds seen at 2 and the text is cut to 3 bytes, "aé".
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == most) {
      text.resize(i);
      break;
    }
  return text;
}

}  // namespace

int NumberedList::Bounded(std::string_view key, int most) const {
  // An empty key means the list does not have this counter.
  if (key.empty()) return 0;
  int v = std::max(0, store_.GetInt(key));
  return most > 0 ? std::min(v, most) : v;
}

std::string NumberedList::Slot(int slot) const {
  std::string text = store_.GetString(SlotKey(slot));
  return keys_.textLength > 0 ? CutToCharacters(std::move(text), keys_.textLength) : text;
}

void NumberedList::Pack() {
  // With "a" in slot 1, slot 2 empty and "c" in slot 3, "c" is copied to slot 2, slot 3 is deleted
  // and both counters become 2. The target never passes n, so no unread entry is overwritten, and
  // copying before deleting keeps each entry stored throughout.
  int to = 0;
  for (int n = 1, top = TopSlot(); n <= top; ++n) {
    std::string text = store_.GetString(SlotKey(n));
    if (text.empty()) continue;
    if (++to != n) {
      store_.SetString(SlotKey(to), text);
      store_.DeleteKey(SlotKey(n));
    }
  }
  store_.SetInt(keys_.topSlot, to);
  store_.SetInt(keys_.entryCount, to);
}

int NumberedList::Add(std::string_view text) {
  if (keys_.slots > 0 && TopSlot() >= keys_.slots) Pack();
  // Still at the bound after packing means that no slot was empty.
  if (keys_.slots > 0 && TopSlot() >= keys_.slots) return 0;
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
  int count = Filled();
  store_.SetInt(keys_.entryCount, count);
  return count;
}

int NumberedList::Filled() const {
  int count = 0;
  for (int n = 1, top = TopSlot(); n <= top; ++n)
    if (!store_.GetString(SlotKey(n)).empty()) ++count;
  return count;
}

std::vector<std::string> NumberedList::ReadArray() const {
  // The entry count sets the size and the slots only fill it: a count of 3 with two texts gives a
  // last element that is empty.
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
  // The keys stay in the store with empty texts, which the other loops treat as free slots.
  for (int n = 1, q = QuickCounter(); n <= q; ++n) store_.SetString(SlotKey(n), "");
  store_.SetInt(keys_.quickCounter, 0);
}

}  // namespace engine
