#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Editing a field: the caret keys (with Shift, the Select… ones extend the selection) and the clipboard's.
enum class EditKey {
  Backspace, Delete, Left, Right, Home, End, Enter,
  SelectLeft, SelectRight, SelectHome, SelectEnd, SelectAll, Copy, Cut, Paste
};
// Keyboard play: moving between the controls and using the one the keyboard is on.
enum class NavKey { Next, Previous, Up, Down, Left, Right, Activate };

struct PointerEvent {
  enum class Kind { Down, Move, Up } kind;
  Vec2 position;  // canvas units, y up; may lie outside the canvas (letterbox bars)
};

// What the device reported for the current frame. A backend fills it before the frame runs; the engine
// clears the per-frame parts after the frame.
class Input {
 public:
  Vec3 acceleration{0, 0, -1};  // in g; a phone lying face up reads (0, 0, -1)
  bool hasAccelerometer = false;

  bool pointerDown = false;     // a finger (or the mouse button) is on the screen
  Vec2 pointerPosition;
  std::vector<PointerEvent> pointerEvents;

  bool backPressed = false;     // the system back key went down in this frame
  std::string text;             // text typed in this frame, UTF-8
  std::string composition;      // text being composed by an input method, not yet typed
  std::vector<EditKey> editKeys;
  std::vector<NavKey> navKeys;
  // The mouse wheel or a touchpad's two-finger scroll in this frame, in notches (y > 0 away from the user,
  // x > 0 to the right), over the canvas point wheelAt.
  Vec2 wheel;
  Vec2 wheelAt;

  void EndFrame() {
    pointerEvents.clear();
    backPressed = false;
    text.clear();
    editKeys.clear();
    navKeys.clear();
    wheel = {0, 0};
  }
};

}  // namespace engine
