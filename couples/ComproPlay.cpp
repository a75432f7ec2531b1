#include "couples/ComproPlay.h"

#include <algorithm>

#include "engine/prefs/NumberedList.h"
#include "engine/ui/Animation.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"

namespace {

// The round reads a list up to its top slot; names the quick editor wrote above it would never be
// drawn, so the top slot is brought up to them and the entry count made true again.
void CoverQuickNames(engine::PreferenceStore& prefs, const engine::ListKeys& keys) {
  engine::NumberedList list(prefs, keys);
  // Written back bounded either way: a raw top slot left here would size the round's reading.
  prefs.SetInt(keys.topSlot, std::max(list.QuickCounter(), list.TopSlot()));
  list.Recount();
}

}  // namespace

void ComproPlay::ComproGame() {
  Mujeres = engine::NumberedList(Prefs(), keys::Women).QuickCounter();
  Hombres = engine::NumberedList(Prefs(), keys::Men).QuickCounter();
  bool fails = (Hombres == 0 && Mujeres == 0) || (Hombres == 0 && Mujeres < 2) || (Mujeres == 0 && Hombres < 2);
  if (fails) {
    if (inputFiel) inputFiel->Play();
    return;
  }
  CoverQuickNames(Prefs(), keys::Women);
  CoverQuickNames(Prefs(), keys::Men);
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
