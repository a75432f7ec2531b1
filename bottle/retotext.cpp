/*
 * Takes the dare tag of the device's language at start; with no tags, text stays as it was.
 */
#include "bottle/retotext.h"

#include "bottle/SpokenTags.h"
#include "engine/platform/Platform.h"

void retotext::Start() {
  if (const SpokenTags* t = SpokenTagsFor(CurrentLanguage(*GetPlatform().device))) text = t->dare;
}
