#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Plays a state of the animator on its object every time the object is shown, so that a panel opened a
// second time opens like the first (and not from where its closing animation left it).
class PlayOnShow : public engine::Behaviour {
 public:
  std::string state;

  void OnEnable() override;
};
