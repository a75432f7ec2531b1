#pragma once

#include "engine/core/Behaviour.h"

// The game runs its clock at four times real time: every frame, a global time scale of exactly 1 becomes
// 4. Any other scale, set by anything else, is left as it is.
class ClockSpeed : public engine::Behaviour {
 public:
  static constexpr float kGameSpeed = 4.0f;
  void Update() override;
};
