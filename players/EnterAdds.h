#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class InputField;
}

// Enter in a field does what its add control does: the field lets go of the keyboard on Enter, and the
// frame it does so, `add` runs.
class EnterAdds : public engine::Behaviour {
 public:
  engine::InputField* field = nullptr;
  std::function<void()> add;

  void Update() override;
  void LateUpdate() override;

 private:
  bool typing_ = false;
};
