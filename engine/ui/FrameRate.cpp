/*
 * Sums game and real time over the frames and hands out the game time in one piece once the real
 * time reaches 1 / rate, 0.04 seconds at a rate of 25.
 */
#include "engine/ui/FrameRate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"

namespace engine {

bool FrameRate::Step(const GameClock& clock, Engine& engine, bool moving, float& gameSeconds) {
  gameSeconds = 0;
  game_ += clock.DeltaTime();
  real_ += clock.RealDeltaTime();
  float step = rate > 0 ? 1.0f / rate : 0.0f;
  bool due = real_ + 1e-4f >= step;
  if (due) {
    gameSeconds = game_;
    game_ = real_ = 0;
  }
  if (moving) engine.WakeWithin(step - real_);
  return due;
}

}  // namespace engine
