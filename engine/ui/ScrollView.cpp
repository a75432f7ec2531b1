#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollBar.h"

namespace engine {

// With a bar its value wins over value_, so moving the bar scrolls the content at the next
// LateUpdate.
float ScrollView::Value() const { return bar ? bar->value : value_; }

void ScrollView::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (bar) bar->value = v;
  value_ = v;
}

float ScrollView::Range() const {
  if (!content) return 0;
  Vec2 view = GetObject().Size(), inner = content->Size();
  return std::max(0.0f, horizontal ? inner.x - view.x : inner.y - view.y);
}

void ScrollView::Scroll(float units) {
  float range = Range();
  if (range <= 0) return;
  velocity_ = 0;
  SetValue(Value() + units / range);
}

void ScrollView::BeginDrag() {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollView::Drag(Vec2 d) {
  float range = Range();
  // Content no larger than the view cannot scroll, and the divisions below need a range above
  // zero.
  if (range <= 0) return;
  // Content follows the finger: a drag to the left shows what lies to the right.
  float delta = horizontal ? -d.x / range : d.y / range;
  SetValue(Value() + delta);
  double now = Clock().RealTime();
  float dt = static_cast<float>(now - lastDragTime_);
  // A zero gap would divide by zero, and a long one, such as that since the previous drag, says
  // nothing about the finger's present speed.
  if (dt > 0 && dt < 0.2f) velocity_ = delta / dt;
  lastDragTime_ = now;
}

void ScrollView::EndDrag() {
  dragging_ = false;
  // A finger that rested for over 0.1 seconds before lifting leaves no glide.
  if (Clock().RealTime() - lastDragTime_ > 0.1) velocity_ = 0;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  float dt = Clock().RealDeltaTime();
  if (!dragging_ && std::abs(velocity_) > 0.01f) {
    SetValue(Value() + velocity_ * dt);
    velocity_ *= std::pow(deceleration, dt);
    if (Value() <= 0 || Value() >= 1) velocity_ = 0;
    GetEngine().WakeWithin(0);  // it coasts on at every frame
  } else if (!dragging_) {
    velocity_ = 0;
  }
  float range = Range(), v = Value();
  if (bar) {
    Vec2 view = GetObject().Size(), inner = content->Size();
    float total = horizontal ? inner.x : inner.y;
    bar->size = total > 0 ? std::clamp((horizontal ? view.x : view.y) / total, 0.05f, 1.0f) : 1.0f;
  }
  // The content is anchored at the start edge of the view and moved along by the value.
  if (horizontal) content->transform.position.x = -range * v;
  else content->transform.position.y = range * v;
}

}  // namespace engine
