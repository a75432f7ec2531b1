#pragma once

#include "game-state/GameLanguage.h"

// The words spoken between a player's name and a drawn prompt ("...  Reto.", "...  True."...): three dots
// and two spaces before the word. Null for a language without them.
struct SpokenTags {
  const char* dare;
  const char* truth;
};
const SpokenTags* SpokenTagsFor(GameLanguage language);
