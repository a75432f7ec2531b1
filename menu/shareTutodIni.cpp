/*
 * Schedules a sharing hint unless a stored counter says it was already used.
 */
#include "menu/shareTutodIni.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"

void shareTutodIni::Start() {
  if (Prefs().GetInt(keys::TutoCompartir) > 0) return;
  Invoke(&shareTutodIni::ShowTuto, 8);
  // Saved before the hint appears, so leaving within the 8 seconds still uses it up.
  Prefs().SetInt(keys::TutoCompartir, 5);
}

void shareTutodIni::ShowTuto() {
  if (backgrounTutoShared) backgrounTutoShared->SetActive(true);
}
