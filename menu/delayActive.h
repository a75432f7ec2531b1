#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// Shows `delayObj` 1.5 seconds after its scene starts, so that a screen settles before it fills up.
class delayActive : public engine::Behaviour {
 public:
  engine::Object* delayObj = nullptr;

  void Start() override;

 private:
  void Activar();
};
