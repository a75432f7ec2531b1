#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// The sound default of a fresh install: sound is on. On the very first start the store is written but
// this behaviour's own background sound stays off; it follows the setting from the next start on.
class Soundstado : public engine::Behaviour {
 public:
  engine::Object* BackgroundSound = nullptr;
  int SounStado = 0;
  int Inicound = 0;

  void Start() override;
};
