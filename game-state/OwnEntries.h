#pragma once

#include <string>
#include <string_view>

#include "engine/core/PreferenceStore.h"

// The players' own truths and dares as every reader sees them. Older builds' quick editor stored an
// entry as its number, ".- ", the text and a line feed, in slots of its own counter that could lie over
// the list's entries or past its top slot; today both editors add to the one list.
namespace own {

// The text an entry shows: an older quick entry ("3.- Tell a secret\n") without its number and line feed.
std::string EntryText(std::string_view stored);

// Brings an older store's quick entries into the list: their texts without number and line feed, the top
// slot raised over the slots the quick counter reached, the counter back to 0 and the entries recounted.
// Reads no further than the list's slot bound, whatever the counters say.
void AdoptQuickEntries(engine::PreferenceStore& prefs);

}  // namespace own
