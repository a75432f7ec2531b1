#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// The one-time hint about sharing: when "IniCounter" is 0 or less at start, the hint shows 8 seconds later
// and the counter is set to 5 at once, so that it shows only once.
class shareTutodIni : public engine::Behaviour {
 public:
  engine::Object* backgrounTutoShared = nullptr;

  void Start() override;
  void ShowTuto();
};
