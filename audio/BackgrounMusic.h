#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// Keeps the scene's music object in line with the sound setting when the scene starts.
class BackgrounMusic : public engine::Behaviour {
 public:
  engine::Object* BacgroundMusic = nullptr;
  int StadoMusic = 0;

  void Start() override;
};
