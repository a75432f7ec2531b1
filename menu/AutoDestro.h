#pragma once

#include "engine/core/Behaviour.h"

// Removes its own object when asked (at the end of the frame).
class AutoDestro : public engine::Behaviour {
 public:
  void Destruir();
};
