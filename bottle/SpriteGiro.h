#pragma once

#include "engine/core/Behaviour.h"

// Turns its object by a few degrees every physics step.
class SpriteGiro : public engine::Behaviour {
 public:
  float Multipiler = 3;
  void FixedUpdate() override;
};
