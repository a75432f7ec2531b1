/*
 * Small value types for positions, colours and rectangles, with the float arithmetic the engine's
 * geometry is built on. They are plain aggregates that own nothing, and their operators return new
 * values.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float k) const { return {x * k, y * k}; }
  // Multiplies component by component, as needed to combine scales; it is not a dot product.
  Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  Vec2 operator/(float k) const { return {x / k, y / k}; }
  // Compares exactly, with no tolerance, so results reached by different sums may differ in the
  // last bit.
  bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  bool operator==(const Vec3&) const = default;
  // Avoids the square root; compare it with a squared limit.
  float SquaredLength() const { return x * x + y * y + z * z; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // 0xRRGGBB or 0xRRGGBBAA written as in a palette.
  static constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    // Hex(0xFF8000) gives red 1, green 128/255 (about 0.502) and blue 0. Only the low 24 bits are
    // read; alpha comes from the second argument.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  // t is not clamped: values outside 0 to 1 go past the end colours.
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

// An axis-aligned rectangle in canvas units, y pointing up.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  float Right() const { return x + w; }
  float Top() const { return y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  // Left and bottom edges are inside, right and top are not, so a point on the border of two
  // adjoining rectangles belongs to just one. A rectangle of zero width or height contains
  // nothing.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool operator==(const Rect&) const = default;
};

inline constexpr float kRadToDeg = 57.29578f;
inline constexpr float kDegToRad = 1.0f / kRadToDeg;

// Lerp(2, 6, 0.25) is 3; t outside 0 to 1 extrapolates.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rotates p about the origin by deg degrees, counterclockwise.
inline Vec2 Rotate(Vec2 p, float deg) {
  // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding, because y points up.
  float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace engine
