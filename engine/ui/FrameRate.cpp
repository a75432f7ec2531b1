#include "engine/ui/FrameRate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Object.h"
#include "engine/ui/AmbientHold.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Under a group faded out to nothing (the title while the carousel shows): whatever it does, nothing of
// it shows.
bool FadedOut(const Object& who) {
  for (const Object* o = &who; o; o = o->Parent())
    if (const auto* group = o->Get<CanvasGroup>(); group && group->alpha <= 0) return true;
  return false;
}

}  // namespace

bool FrameRate::Step(const GameClock& clock, Engine& engine, bool moving, float& gameSeconds, const Object& who) {
  gameSeconds = 0;
  if (rate > 0 && (AmbientHeld(who) || FadedOut(who))) {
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
