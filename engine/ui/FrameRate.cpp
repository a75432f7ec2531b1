#include "engine/ui/FrameRate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/ui/AmbientHold.h"

namespace engine {

bool FrameRate::Step(const GameClock& clock, Engine& engine, bool moving, float& gameSeconds, const Object& who) {
  gameSeconds = 0;
  if (rate > 0 && AmbientHeld(who)) {
    game_ = real_ = 0;
    return false;
  }
  game_ += clock.DeltaTime();
  real_ += clock.RealDeltaTime();
  float step = rate > 0 ? 1.0f / rate : 0.0f;
  // A wake a little early (the loop sleeps in whole milliseconds) still steps.
  bool due = real_ + 1e-3f >= step;
  if (due) {
    gameSeconds = game_;
    game_ = real_ = 0;
  }
  if (moving) engine.WakeWithin(step - real_);
  return due;
}

}  // namespace engine
