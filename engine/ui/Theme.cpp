/*
 * Supplies the shared theme, builds a high-contrast palette, and picks the readable text colour
 * for a fill from luminance contrast.
 */
#include "engine/ui/Theme.h"

#include <algorithm>
#include <cmath>

namespace engine {

Theme& Theme::Current() {
  static Theme theme;
  return theme;
}

namespace {

// Undoes the sRGB curve of a channel from 0 to 1, because luminance has to be summed from linear
// light.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
// The order of the arguments does not matter, and 0.05 keeps the divisor above zero on black:
// white on black gives 1.05 / 0.05 = 21.
float Contrast(Color a, Color b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace

// A tie goes to the light text.
Color Theme::InkOn(Color fill) const { return Contrast(text, fill) >= Contrast(textDark, fill) ? text : textDark; }

// Starts from a default Theme, so assetDir is empty and textScale is 1 here, whatever the current
// theme holds.
Theme Theme::HighContrast() {
  Theme t;
  t.highContrast = true;
  t.background = Color::Hex(0x000000);
  t.surface = Color::Hex(0x101010);
  t.surfaceRaised = Color::Hex(0x1C1C1C);
  t.outline = Color::Hex(0xFFFFFF);
  t.primary = Color::Hex(0xFF8AB5);
  t.primaryDeep = Color::Hex(0x8A0038);
  t.gold = Color::Hex(0xFFD84D);
  t.accent = Color::Hex(0x5CE1F2);
  t.success = Color::Hex(0x0B5C2E);
  t.successText = Color::Hex(0x5CE69A);
  t.danger = Color::Hex(0xFF8A8A);
  t.text = Color::Hex(0xFFFFFF);
  t.textMuted = Color::Hex(0xE0E0E0);
  t.textDark = Color::Hex(0x000000);
  return t;
}

}  // namespace engine
