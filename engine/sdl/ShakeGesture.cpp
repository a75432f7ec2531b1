#include "engine/sdl/ShakeGesture.h"

#include <cmath>

namespace engine {

bool ShakeGesture::Move(Vec2 delta, double now) {
  if (std::abs(delta.x) < 1) return false;
  int dir = delta.x > 0 ? 1 : -1;
  travel_ += std::abs(delta.x);
  if (dir != direction_) {
    // A change of direction counts only after a real swing.
    if (direction_ != 0 && travel_ > 60) {
      if (reversals_ == 0 || now - firstReversal_ > 0.5) {
        reversals_ = 0;
        firstReversal_ = now;
      }
      ++reversals_;
    }
    direction_ = dir;
    travel_ = 0;
  }
  if (reversals_ >= 3) {
    reversals_ = 0;
    return true;
  }
  return false;
}

}  // namespace engine
