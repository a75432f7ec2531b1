#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// The rules of the current play style, shown in the first two games of each style: `reglaS` for play
// without names, `reglaC` for play with names. Once both have had their two showings it hides its object.
class tutoDat : public engine::Behaviour {
 public:
  engine::Object* reglaS = nullptr;
  engine::Object* reglaC = nullptr;

  void Start() override;
};
