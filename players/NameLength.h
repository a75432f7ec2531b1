#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class InputField;
class Label;
}  // namespace engine

// Shows how much of a name field's length is used ("12/20") while a name is typed, in the warning colour
// at the limit; the field shakes when typing runs into the limit, so that nothing is cut silently.
class NameLength : public engine::Behaviour {
 public:
  engine::InputField* field = nullptr;
  engine::Label* count = nullptr;
  engine::Animation* shake = nullptr;

  void Start() override;
  void Update() override;
};
