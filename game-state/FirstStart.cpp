/*
 * Seeds the starting preferences; a nonzero marker makes every later call return before it
 * overwrites anything.
 */
#include "game-state/FirstStart.h"

#include "game-state/Keys.h"
#include "game-state/RoundLimits.h"

void WriteFirstStartValues(engine::PreferenceStore& prefs) {
  if (prefs.GetInt(keys::iniCount) != 0) return;
  prefs.SetInt(keys::Rondasf, rounds::kFirst);
  prefs.SetInt(keys::vivrate, 1);
  prefs.SetInt(keys::iniCount, 1);
}
