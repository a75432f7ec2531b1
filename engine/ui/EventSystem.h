#pragma once

#include <functional>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

class Button;
class InputField;
class Object;
class Scene;
class ScrollView;

// Sends the frame's pointer events to the controls of a scene: a tap goes to the top-most usable control
// under it, a drag to the scroll view under it, typing to the focused input field.
class EventSystem {
 public:
  void Dispatch(Scene& scene, Input& input);
  // The top-most object under a canvas point that takes taps, or null.
  static Object* HitTest(Scene& scene, Vec2 canvasPoint);

  InputField* Focused() const { return focused_; }
  // The controls the keyboard can reach, in reading order: usable buttons and fields that a tap at their
  // centre would reach, and those scrolled out of sight in a scroll view that can be reached.
  static std::vector<Object*> KeyboardControls(Scene& scene);
  // Called when a field gains or loses focus, so that the backend can open the keyboard or input method.
  std::function<void(bool on)> onTextInput;
  // Canvas units a finger must move before a press becomes a drag.
  float dragThreshold = 12;
  // Canvas units one notch of the wheel scrolls.
  float wheelStep = 80;

 private:
  void Reset();
  bool StillThere(Scene& scene, const void* component) const;
  void PointerDown(Scene& scene, Vec2 p);
  void PointerMove(Scene& scene, Vec2 p);
  void PointerUp(Scene& scene, Vec2 p);
  void SetFocus(InputField* field);
  void Navigate(Scene& scene, NavKey key);
  void Wheel(Scene& scene, Vec2 notches, Vec2 at);
  // A control used by tap or keyboard, and then the field it keeps the typing in, if any.
  void Press(Scene& scene, Button& button);

  const Scene* scene_ = nullptr;
  Button* pressed_ = nullptr;
  InputField* pressedField_ = nullptr;
  ScrollView* dragView_ = nullptr;
  InputField* focused_ = nullptr;
  const Object* ringOn_ = nullptr;  // where the keyboard ring was at the last frame
  bool keyboardUsed_ = false;  // keyboard play began: screens that show put the keyboard on their main control
  bool down_ = false;
  bool dragging_ = false;
  Vec2 downAt_, lastAt_;
};

}  // namespace engine
