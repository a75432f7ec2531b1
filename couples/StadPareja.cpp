/*
 * Picks once, in Start: level 0 activates AtrevidoPareja, any other value NormalPareja.
 */
#include "couples/StadPareja.h"

#include "engine/core/Object.h"
#include "game-state/Keys.h"

void StadPareja::Start() {
  ComproStado = Prefs().GetInt(keys::ModParejas);
  if (AtrevidoPareja) AtrevidoPareja->SetActive(ComproStado == 0);
  if (NormalPareja) NormalPareja->SetActive(ComproStado != 0);
}
