#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

// The intro: 2.5 seconds after it starts it plays its closing animation and shows the fade, and
// `offObjeTime` seconds later it loads the main menu.
class LogIni : public engine::Behaviour {
 public:
  std::string nameAnimation = "Salida";
  float offObjeTime = 1.5f;
  engine::Object* fade = nullptr;

  void Start() override;

 private:
  void Closing();
  void LoadMenu();
  engine::Animator* animator_ = nullptr;
};
