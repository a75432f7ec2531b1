#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
class ScrollBar;

// Scrolls its content object inside its own rectangle by finger drags, with a little glide after a
// flick. The position is a value from 0 to 1, shared with a scroll bar when it has one.
class ScrollView : public Behaviour {
 public:
  Object* content = nullptr;
  ScrollBar* bar = nullptr;
  bool horizontal = false;
  float deceleration = 0.135f;  // share of the glide speed kept after one real second

  float Value() const;
  void SetValue(float v);
  bool Dragging() const { return dragging_; }
  // How far the content can move, in canvas units.
  float Range() const;

  // Moves the content by canvas units towards its end (down, or to the right), as a wheel does.
  void Scroll(float units);
  void BeginDrag();
  void Drag(Vec2 canvasDelta);
  void EndDrag();
  void LateUpdate() override;

 private:
  float value_ = 0;
  float velocity_ = 0;  // value per real second
  bool dragging_ = false;
  double lastDragTime_ = 0;
};

}  // namespace engine
