/*
 * Builds, chains, applies and undoes 2D transforms held as six floats.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine Rotate(float deg) {
    float cs = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

  // The right-hand map acts first: Translate({10, 0}) * Scale({2, 2}) takes (3, 0) to (16, 0),
  // while the reverse order gives (26, 0).
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine Inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the all-zero result sends every point to the
    // origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine
