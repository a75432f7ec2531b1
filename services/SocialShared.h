#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// Shares a picture of one framed area of the screen (the rectangle of `rectT`, drawn without the controls
// on it) with the invitation to a challenge, in the game's language, and the game's store address.
class SocialShared : public engine::Behaviour {
 public:
  engine::Object* rectT = nullptr;
  std::string storePage;


  void takeScreenShotAndShare() { StartRoutine(takeScreenShot()); }
  void Capture() { StartRoutine(takeScreenShot()); }

 private:
  engine::Routine takeScreenShot();
};
