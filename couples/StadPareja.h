#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// Shows one of two objects by the stored couples level: `NormalPareja` after a daring level,
// `AtrevidoPareja` after the normal one.
class StadPareja : public engine::Behaviour {
 public:
  engine::Object* NormalPareja = nullptr;
  engine::Object* AtrevidoPareja = nullptr;
  int ComproStado = 0;

  void Start() override;
};
