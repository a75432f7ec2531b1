/*
 * Looks for open panels at intervals and runs the waiting action once enough calm has added up: 4
 * / 0.125 = 32 looks after the last that saw one.
 */
#include "game-ui/CalmMoment.h"

#include "engine/core/Object.h"
#include "game-ui/BackKey.h"

void CalmMoment::Await(std::function<void()> open) {
  CancelInvoke();
  open_ = std::move(open);
  calm_ = kCalmSeconds;  // nothing open now is calm enough
  Look();
}

void CalmMoment::Look() {
  if (AnyPanelOpen(GetScene())) {
    calm_ = 0;
  } else if (calm_ >= kCalmSeconds) {
    auto open = std::move(open_);
    open_ = nullptr;
    open();
    return;
  }
  Invoke(&CalmMoment::Look, kLookEvery);
  calm_ += kLookEvery;
}
