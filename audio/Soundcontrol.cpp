/*
 * Keeps the stored sound flag, the two pictures and the music object in step: Start reads the flag
 * and shows it, and SiwchSound flips Estado, shows it and stores it.
 */
#include "audio/Soundcontrol.h"

#include "audio/SoundObjects.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"

void Soundcontrol::Start() {
  if (!BackgroundSound) BackgroundSound = Find(kBackgroundMusicObject);
  EstadoSound();
}

void Soundcontrol::EstadoSound() {
  // A stored value other than 1 counts as off, so a 2 gives Estado 0.
  Estado = Prefs().GetInt(keys::SoundStado) == 1 ? 1 : 0;
  Show(Estado == 1);
}

void Soundcontrol::SiwchSound() {
  Estado = Estado == 1 ? 0 : 1;
  Show(Estado == 1);
  Prefs().SetInt(keys::SoundStado, Estado);
}

void Soundcontrol::Show(bool on) {
  if (SoundOn) SoundOn->SetActive(on);
  if (SoundOff) SoundOff->SetActive(!on);
  if (BackgroundSound) BackgroundSound->SetActive(on);
}
