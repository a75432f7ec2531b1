#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// Rotates through tips: 25 seconds after its scene starts and every 20 seconds after that it shows the
// next tip of `Texts` and hides the others, going back to the first after the last.
class AniTxt : public engine::Behaviour {
 public:
  std::vector<engine::Object*> Texts;
  int tempI = 0;

  void Start() override;

 private:
  void Siguiente();
};
