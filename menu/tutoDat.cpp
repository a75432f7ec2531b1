/*
 * Picks the rule card for the stored play style and counts its showings.
 */
#include "menu/tutoDat.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"

void tutoDat::Start() {
  int sin = Prefs().GetInt(keys::ReglaSin);
  int con = Prefs().GetInt(keys::ReglaCon);
  int conName = Prefs().GetInt(keys::conName);
  // Counts of 0 and 1 pass, which gives two showings. With `sin` at 2 and `conName` at 0 both
  // tests fail and the object is hidden, whatever `con` holds.
  if (sin <= 1 && conName == 0) {
    Prefs().SetInt(keys::ReglaSin, sin + 1);
    if (reglaS) reglaS->SetActive(true);
  } else if (con <= 1 && conName == 1) {
    Prefs().SetInt(keys::ReglaCon, con + 1);
    if (reglaC) reglaC->SetActive(true);
  } else {
    GetObject().SetActive(false);
  }
}
