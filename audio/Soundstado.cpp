/*
 * Writes the sound default while the Inicio value is 0, and sets its background object from the
 * flag read before that write.
 */
#include "audio/Soundstado.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"

void Soundstado::Start() {
  Inicound = Prefs().GetInt(keys::Inicio);
  SounStado = Prefs().GetInt(keys::SoundStado);
  if (Inicound == 0) Prefs().SetInt(keys::SoundStado, 1);
  if (BackgroundSound) BackgroundSound->SetActive(SounStado == 1);
}
