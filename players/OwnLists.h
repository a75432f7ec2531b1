#pragma once

#include <string>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "engine/prefs/NumberedList.h"

// The players' own truths ("V" + n) and dares ("R" + n), the deck of mode 4, as both editors, the
// import and the prompt form see them.
enum class VoR { Verdad, Reto };

inline constexpr int kOwnListCapacity = 200;  // entries a list holds; the list editor, the import and the form stop there
inline constexpr int kOwnEntryLength = 140;   // characters, as many as the game's truth and dare panels hold
inline constexpr int kOwnToPlay = 2;          // entries of each kind a game needs

engine::ListKeys OwnListKeys(VoR kind);
// The non-empty slots 1 to top slot, in slot order, read without writing anything.
std::vector<std::string> StoredOwnEntries(engine::PreferenceStore& prefs, VoR kind);
// Whether the game would find at least two truths and two dares.
bool OwnDeckPlayable(engine::PreferenceStore& prefs);
