#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}

// Shows a random number of sips, from 1 to 5.
class DrinkCode : public engine::Behaviour {
 public:
  engine::Label* numero = nullptr;

  void Start() override;
  void RandonNumDrink();
};
