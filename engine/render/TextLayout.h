#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 32;          // canvas units
  bool bold = false;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  float minSize = 0;        // above 0: shrink down to this size until the text fits its box
  Color color{1, 1, 1, 1};
  float outline = 0;        // canvas units
  Color outlineColor{0, 0, 0, 0.85f};
  Vec2 shadowOffset{0, 0};  // canvas units, y up
  Color shadowColor{0, 0, 0, 0.45f};
  float lineSpacing = 1.12f;
};

// A text broken into lines for a box, at the pixel size that fits.
struct TextLines {
  std::vector<std::string> lines;
  int pixelSize = 0;
  int lineHeight = 0;
  int width = 0;   // widest line, pixels
  int height = 0;  // all lines, pixels
  bool fits = true;
};

// Greedy word wrap by measured width; words wider than the box break between characters.
TextLines LayoutText(Fonts& fonts, const std::string& text, const TextStyle& style, float pixelsPerUnit,
                     int boxWidth, int boxHeight);

// Shrinking is the safety net, not the design: a text that needs much of it reads as cramped. A text
// fits comfortably when it fits its box at this share of its font size or more.
inline constexpr float kComfortableShare = 0.8f;
bool FitsComfortably(Fonts& fonts, const std::string& text, const TextStyle& style, int boxWidth, int boxHeight);

// The code points of a UTF-8 string (invalid bytes become U+FFFD), and their count.
std::vector<char32_t> DecodeUtf8(const std::string& text);
std::size_t CodePointCount(const std::string& text);
std::string EncodeUtf8(char32_t cp);

}  // namespace engine
