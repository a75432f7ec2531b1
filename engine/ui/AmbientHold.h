#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// While its object is active, the ambient loops of the scene outside it (sparkles, pulses: anything
// stepped at a rate of its own) stand still. A modal's veil dims what lies behind it; moving that would
// cost a frame at every step for something nobody watches.
class AmbientHold : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Whether an object lies behind the topmost open AmbientHold: its ambient changes (a picture that cycles,
// a tip that rotates) wait.
bool AmbientHeld(const Object& object);

}  // namespace engine
