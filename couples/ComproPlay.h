#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
}

// The couples play check: with two names in total (as the quick editor counts them) it stores the couples
// level and opens the couples round; otherwise it plays `inputFiel`.
class ComproPlay : public engine::Behaviour {
 public:
  int Mujeres = 0, Hombres = 0;
  engine::Animation* inputFiel = nullptr;
  bool Extremo = false;  // the daring panel's play control

  void ComproGame();
  void Normales();
  void Atrevidos();
};
