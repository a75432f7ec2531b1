#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

// The look every scene shares: palette, type scale, corner radii, shadows, and where the art lives.
struct Theme {
  Color background = Color::Hex(0x1B1035);
  Color surface = Color::Hex(0x2A1B4D);
  Color surfaceRaised = Color::Hex(0x3A2766);
  Color outline = Color::Hex(0x5B3F99);
  Color primary = Color::Hex(0xFF3D7F);
  Color primaryDeep = Color::Hex(0xD81B60);
  Color gold = Color::Hex(0xFFC93C);
  Color accent = Color::Hex(0x22D3EE);
  Color success = Color::Hex(0x2ED47A);
  Color successText = Color::Hex(0x2ED47A);  // good news as text; high contrast's success is a dark fill
  Color danger = Color::Hex(0xFF5A5F);
  Color text = Color::Hex(0xFFFFFF);
  Color textMuted = Color::Hex(0xC9B8FF);
  Color textDark = Color::Hex(0x1B1035);

  float radiusSmall = 16, radius = 28, radiusLarge = 44;
  float textSmall = 24, textBody = 30, textLarge = 38, textTitle = 48, textHero = 72;
  float shadow = 14;

  // Access: every label's text larger by this factor where its box has room; no particles, pulses or
  // looping motion, and transitions run this much faster; controls outlined for contrast.
  float textScale = 1;
  bool reduceMotion = false;
  float motionSpeedUp = 3;
  bool highContrast = false;
  // Pictures behind texts (backdrops, the table) are dimmed by this tint in high contrast.
  Color Backdrop() const { return highContrast ? Color{0.2f, 0.2f, 0.2f, 1} : Color{1, 1, 1, 1}; }

  std::string assetDir;  // folder of the SVG art, sounds and fonts

  std::string Asset(const std::string& relative) const { return assetDir + "/" + relative; }
  // The text colour (light or dark) that reads best on a fill.
  Color InkOn(Color fill) const;
  static Theme& Current();
  // Black and near-black surfaces with light texts and accents: every text colour at 7:1 or more against
  // every surface colour.
  static Theme HighContrast();
};

}  // namespace engine
