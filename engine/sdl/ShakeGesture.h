#pragma once

#include "engine/core/Math.h"

namespace engine {

// On a desktop, a quick back-and-forth drag stands in for shaking the phone: three fast changes of
// direction within half a second.
class ShakeGesture {
 public:
  // Feeds a pointer move (canvas units) at a real time; true when it completes a shake.
  bool Move(Vec2 delta, double now);
  void Release() { reversals_ = 0; }

 private:
  int direction_ = 0;
  int reversals_ = 0;
  float travel_ = 0;
  double firstReversal_ = 0;
};

}  // namespace engine
