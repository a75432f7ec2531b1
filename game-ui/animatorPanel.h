#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

// Closes a panel with an animation: `BackAnimation` plays the closing state of the animator on its own
// object and hides `offObject` once the animation has had `offObjeTime` seconds.
class animatorPanel : public engine::Behaviour {
 public:
  std::string nameAnimation = "Cerrar";
  engine::Object* offObject = nullptr;
  float offObjeTime = 1.9f;

  void Start() override;
  void BackAnimation();

 private:
  void Ocultar();
  engine::Animator* animator_ = nullptr;
};
