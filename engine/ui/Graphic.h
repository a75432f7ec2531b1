#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Painter;

// Where and how strongly a graphic is drawn this frame.
struct DrawContext {
  Affine world;  // the object's local space to the canvas
  Rect local;    // the object's rectangle in its local space
  float alpha = 1;
};

// Anything that draws: panels, labels, pictures, particles... A graphic that is a raycast target
// catches taps over its rectangle (and so hides whatever lies below it).
class Graphic : public Behaviour {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = false;
  // Set each frame by a control on the same object (a pressed or unusable look).
  Color tint{1, 1, 1, 1};

  virtual void Draw(Painter& painter, const DrawContext& ctx) = 0;

 protected:
  Color Shade(Color c, float alpha) const {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
  }
};

// Fades a whole subtree, and can keep it from taking taps.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

// Draws the subtree only inside the object's rectangle (upright; rotation is ignored).
class Mask : public Behaviour {};

// The colour behind everything of a scene.
class Camera : public Behaviour {
 public:
  Color backgroundColor = Color::Hex(0x1B1035);
};

}  // namespace engine
