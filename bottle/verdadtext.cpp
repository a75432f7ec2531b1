/*
 * Takes the truth tag of the device's language at start; with no tags, the default text stays.
 */
#include "bottle/verdadtext.h"

#include "bottle/SpokenTags.h"
#include "engine/platform/Platform.h"

void verdadtext::Start() {
  if (const SpokenTags* t = SpokenTagsFor(CurrentLanguage(*GetPlatform().device))) text = t->truth;
}
