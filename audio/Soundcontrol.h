#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// The sound switch: shows the stored sound state with one of two pictures and turns the background
// sound object on or off with it.
class Soundcontrol : public engine::Behaviour {
 public:
  engine::Object* SoundOn = nullptr;
  engine::Object* SoundOff = nullptr;
  // When the scene leaves it empty, the switch drives the scene's "Background Music" object.
  engine::Object* BackgroundSound = nullptr;
  int Estado = 0;

  void Start() override;
  void EstadoSound();
  void SiwchSound();

 private:
  void Show(bool on);
};
