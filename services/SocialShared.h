#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// Shares a picture of one framed area of the screen (the rectangle of `rectT`) with the invitation to a
// challenge and the game's store address.
class SocialShared : public engine::Behaviour {
 public:
  engine::Object* rectT = nullptr;
  std::string storePage;

  static constexpr const char* kSubject = "Subject of message";
  static constexpr const char* kText = "¡Te desafio en BRINDALIA! - ";

  void takeScreenShotAndShare() { StartRoutine(takeScreenShot()); }
  void Capture() { StartRoutine(takeScreenShot()); }

 private:
  engine::Routine takeScreenShot();
};
