#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class InputField;

// A control that calls its listeners when tapped. An unusable or hidden button takes no taps (and an
// unusable one still hides what lies below it); its graphics show a pressed and an unusable look.
class Button : public Behaviour {
 public:
  bool interactable = true;
  Color pressedTint{0.80f, 0.80f, 0.85f, 1};
  Color disabledTint{0.55f, 0.55f, 0.6f, 0.55f};
  // The field whose text this control takes (a list's add): a tap on the control leaves the typing in
  // that field, or puts it there, so that the next entry can be typed without a tap on the field.
  InputField* keepsTyping = nullptr;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool IsUsable() const;
  // What a tap does; the event system calls it, and so may a test.
  void Click();
  void SetPressed(bool pressed) { pressed_ = pressed; }
  bool Pressed() const { return pressed_; }

  void LateUpdate() override;

 private:
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

}  // namespace engine
