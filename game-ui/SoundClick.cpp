/*
 * Puts Clip on the source before playing, where it then stays; no source means silence.
 */
#include "game-ui/SoundClick.h"

#include "engine/ui/AudioSource.h"

void SoundClick::Reproducir() {
  if (!Fuente) return;
  if (Clip) Fuente->clip = Clip;
  Fuente->Play();
}
