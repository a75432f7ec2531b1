/*
 * Hands a non-empty address to the platform's browser, when there is one.
 */
#include "services/openUrl.h"

#include "engine/platform/Platform.h"

void openUrl::OpenUrl() {
  if (GetPlatform().browser && !url.empty()) GetPlatform().browser->Open(url);
}
