#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
}

// The quick editor's play check: two truths and two dares at least, by its own counters, or a hint on
// the field. With enough, the own deck becomes the mode to play and the menu opens again.
class ComproVoRNum : public engine::Behaviour {
 public:
  engine::Animation* inputFiel = nullptr;
  int xpresfV = 0, xpresfR = 0;  // the counters as last read

  void ComproGame();
};
