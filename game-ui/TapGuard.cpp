/*
 * Makes the panel's canvas group ignore taps in OnEnable and restores it from Update, so each new
 * showing starts the wait again.
 */
#include "game-ui/TapGuard.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace {
engine::CanvasGroup& Group(engine::Object& o) {
  if (auto* g = o.Get<engine::CanvasGroup>()) return *g;
  return o.Add<engine::CanvasGroup>();
}
}  // namespace

void TapGuard::OnEnable() {
  shownAt_ = Clock().RealTime();
  Group(GetObject()).interactable = false;
}

void TapGuard::Update() {
  auto& group = Group(GetObject());
  if (group.interactable) return;
  // Shown at 10.0 and updated at 10.3, the panel has 0.1 seconds left.
  double left = kRealSeconds - (Clock().RealTime() - shownAt_);
  if (left <= 0) group.interactable = true;
  else GetEngine().WakeWithin(left);  // a sleeping loop wakes when the panel takes taps
}
