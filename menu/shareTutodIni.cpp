#include "menu/shareTutodIni.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/AmbientHold.h"
#include "game-state/Keys.h"

void shareTutodIni::Start() {
  if (Prefs().GetInt(keys::TutoCompartir) > 0) return;
  Invoke(&shareTutodIni::ShowTuto, 8);
  // Saved before the hint appears, so leaving within the 8 seconds still uses it up.
  Prefs().SetInt(keys::TutoCompartir, 5);
}

void shareTutodIni::ShowTuto() {
  // Behind an open modal's veil the coach mark would go unseen: it waits for the modal to close.
  if (engine::AmbientHeld(GetObject())) {
    Invoke(&shareTutodIni::ShowTuto, 1);
    return;
  }
  if (backgrounTutoShared) backgrounTutoShared->SetActive(true);
}
