#pragma once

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
