#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// A marker that, while the bottle rests near it, writes its name into the bottle's name label once.
class radiusname : public engine::Behaviour {
 public:
  float visionRadius = 80;
  std::string namePlayer;
  bool girand = false;
  bool suichTemp = false;
  void FixedUpdate() override;
};
