#pragma once

#include "engine/core/PreferenceStore.h"

// The values a fresh install starts with: "Rondasf" = 10, "vivrate" = 1, then the marker "iniCount" = 1,
// written once, by the menu's first load. The program writes them itself before values given on its
// command line, so that those are not overwritten when the menu first loads.
void WriteFirstStartValues(engine::PreferenceStore& prefs);
