/*
 * Applies the table variants from stored flags: Start hides the bottle controls in card play, and
 * ChekTuto shows one variant at most.
 */
#include "bottle/cardMode.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"

void cardMode::Start() {
  if (Prefs().GetInt(keys::card) == 1) {
    if (iniPanelbotella) iniPanelbotella->SetActive(false);
    if (btGiroBotel) btGiroBotel->SetActive(false);
  }
  if (panelChooseDrink) panelChooseDrink->SetActive(true);
}

void cardMode::ChekTuto() {
  int a = Prefs().GetInt(keys::conName), b = Prefs().GetInt(keys::card), c = Prefs().GetInt(keys::botella),
      d = Prefs().GetInt(keys::beber);
  engine::Object* show = nullptr;
  // Bottle wins over cards: with all four flags at 1, botellaBeber shows. A drinking flag other
  // than 0 or 1 shows nothing.
  if (a == 1 && c == 1) show = d == 1 ? botellaBeber : d == 0 ? botellaNoBeber : nullptr;
  else if (a == 1 && b == 1 && d == 1) show = cartaBeber;
  if (show) show->SetActive(true);
}
