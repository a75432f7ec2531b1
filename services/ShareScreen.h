#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Shares a picture of the whole screen with the game's name and its store address.
class ShareScreen : public engine::Behaviour {
 public:
  std::string storePage;

  static constexpr const char* kText = "BRINDALIA! - ";

  void takeScreenShotAndShare() { StartRoutine(ShareScreenshot()); }

 private:
  engine::Routine ShareScreenshot();
};
