#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/platform/Audio.h"

namespace engine {
class AudioSource;
}

// Plays one short sound on demand (a control's click). Clicks play whatever the sound setting is.
class SoundClick : public engine::Behaviour {
 public:
  engine::AudioSource* Fuente = nullptr;
  std::shared_ptr<engine::AudioClip> Clip;  // when empty, the source's own clip plays

  void Reproducir();
};
