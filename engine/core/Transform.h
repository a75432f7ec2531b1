#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where an object sits inside its parent's rectangle, the way UI layouts are written: anchors are
// fractions of the parent's rectangle, offsets are canvas units added to the anchored corners.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 offsetMin{0, 0};
  Vec2 offsetMax{0, 0};
  Vec2 pivot{0.5f, 0.5f};

  // A box of the given size centred on an anchor point of the parent.
  static RectLayout At(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}) {
    return {anchor, anchor, offset - size / 2, offset + size / 2, {0.5f, 0.5f}};
  }
  // Stretches over the parent, inset by a margin on every side.
  static RectLayout Fill(float margin = 0) {
    return {{0, 0}, {1, 1}, {margin, margin}, {-margin, -margin}, {0.5f, 0.5f}};
  }
  // Stretches over the parent, inset by its own margin on each side.
  static RectLayout Inset(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, {left, bottom}, {-right, -top}, {0.5f, 0.5f}};
  }
  // A full-width band under the parent's top edge, from `top` to `bottom` units below it.
  static RectLayout TopBand(float inset, float top, float bottom) {
    return {{0, 1}, {1, 1}, {inset, -bottom}, {-inset, -top}, {0.5f, 0.5f}};
  }
  // A full-width band over the parent's bottom edge, from `bottom` to `top` units above it.
  static RectLayout BottomBand(float inset, float bottom, float top) {
    return {{0, 0}, {1, 0}, {inset, bottom}, {-inset, top}, {0.5f, 0.5f}};
  }
  Rect Resolve(const Rect& parent) const {
    float x0 = parent.x + anchorMin.x * parent.w + offsetMin.x;
    float y0 = parent.y + anchorMin.y * parent.h + offsetMin.y;
    float x1 = parent.x + anchorMax.x * parent.w + offsetMax.x;
    float y1 = parent.y + anchorMax.y * parent.h + offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// The local transform on top of the layout: a move, a turn about z (degrees, counterclockwise) and a
// scale, all about the rectangle's pivot.
struct Transform {
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
};

}  // namespace engine
