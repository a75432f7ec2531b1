/*
 * Maps a kind to its preference keys and reads its stored entries, which OwnDeckPlayable counts
 * for both kinds.
 */
#include "players/OwnLists.h"

#include "game-state/Keys.h"
#include "game-state/OwnEntries.h"

engine::ListKeys OwnListKeys(VoR kind) { return kind == VoR::Verdad ? keys::OwnTruths : keys::OwnDares; }

std::vector<std::string> StoredOwnEntries(engine::PreferenceStore& prefs, VoR kind) {
  engine::NumberedList list(prefs, OwnListKeys(kind));
  std::vector<std::string> out;
  // With slot 2 empty, slots 1 and 3 come out at indexes 0 and 1, so an index does not give the
  // slot.
  for (int n = 1, top = list.TopSlot(); n <= top; ++n)
    if (std::string text = own::EntryText(list.Slot(n)); !text.empty()) out.push_back(std::move(text));
  return out;
}

bool OwnDeckPlayable(engine::PreferenceStore& prefs) {
  auto enough = [&](VoR kind) { return static_cast<int>(StoredOwnEntries(prefs, kind).size()) >= kOwnToPlay; };
  return enough(VoR::Verdad) && enough(VoR::Reto);
}
