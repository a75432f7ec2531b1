/*
 * Counts the stored names of both lists and either starts the couples round or plays a warning
 * animation. `ComproGame` is the checked way in; `Normales` and `Atrevidos` store a level and load
 * the scene without counting.
 */
#include "couples/ComproPlay.h"

#include <algorithm>

#include "couples/CoupleNames.h"
#include "engine/ui/Animation.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"

void ComproPlay::ComproGame() {
  // Every name counts, typed on any page of the panel.
  Mujeres = static_cast<int>(NamedSlots(Prefs(), keys::Women).size());
  Hombres = static_cast<int>(NamedSlots(Prefs(), keys::Men).size());
  // The three cases together mean fewer than two names in all: 1 and 0 fails, while 1 and 1, or 2
  // and 0, pass.
  bool fails = (Hombres == 0 && Mujeres == 0) || (Hombres == 0 && Mujeres < 2) || (Mujeres == 0 && Hombres < 2);
  if (fails) {
    if (inputFiel) inputFiel->Play();
    return;
  }
  CoverAllNames(Prefs(), keys::Women);
  CoverAllNames(Prefs(), keys::Men);
  if (Extremo) Atrevidos();
  else Normales();
}

void ComproPlay::Normales() {
  Prefs().SetInt(keys::ModParejas, couples::Normal);
  LoadScene(scene::Couples);
}

void ComproPlay::Atrevidos() {
  Prefs().SetInt(keys::ModParejas, couples::Daring);
  LoadScene(scene::Couples);
}
