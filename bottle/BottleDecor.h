#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

// Follows the bottle's position (not its turn) at the offset it had when the scene started.
class SegirBotte : public engine::Behaviour {
 public:
  engine::Object* Botella = nullptr;
  engine::Vec2 offset;
  void Start() override;
  void LateUpdate() override;
};

// Turns its object by a few degrees every physics step.
class SpriteGiro : public engine::Behaviour {
 public:
  float Multipiler = 3;
  void FixedUpdate() override;
};

// A marker that, while the bottle rests near it, writes its name into the bottle's name label once.
class radiusname : public engine::Behaviour {
 public:
  float visionRadius = 80;
  std::string namePlayer;
  bool girand = false;
  bool suichTemp = false;
  void FixedUpdate() override;
};
