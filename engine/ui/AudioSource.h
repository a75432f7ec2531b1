#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/platform/Audio.h"

namespace engine {

// Plays one clip at a time; playing again starts the clip from its beginning.
class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;  // plays whenever its object becomes active

  void Play();
  void Stop();
  bool IsPlaying();

  void OnEnable() override;
  void OnDisable() override;

 private:
  int voice_ = -1;
};

}  // namespace engine
