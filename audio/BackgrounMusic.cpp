/*
 * Reads the sound setting at start; only a stored 1 turns the music object on.
 */
#include "audio/BackgrounMusic.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"

void BackgrounMusic::Start() {
  StadoMusic = Prefs().GetInt(keys::SoundStado);
  if (BacgroundMusic) BacgroundMusic->SetActive(StadoMusic == 1);
}
