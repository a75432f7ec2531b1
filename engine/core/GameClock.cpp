#include "engine/core/GameClock.h"

namespace engine {

float GameClock::BeginFrame(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  double game = realSeconds * timeScale;
  realDelta_ = static_cast<float>(realSeconds);
  delta_ = static_cast<float>(game);
  realTime_ += realSeconds;
  time_ += game;
  fixedBacklog_ += game;
  return delta_;
}

bool GameClock::TakeFixedStep() {
  // A hair of tolerance so that 0.06 game seconds make three steps despite rounding.
  if (fixedBacklog_ + 1e-9 < kFixedStep) return false;
  fixedBacklog_ -= kFixedStep;
  fixedTime_ += kFixedStep;
  return true;
}

}  // namespace engine
