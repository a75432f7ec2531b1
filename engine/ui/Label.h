#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text in a box: wrapped, aligned, optionally shrunk until it fits, with an outline or shadow for
// legibility over pictures. Its texture is kept as long as the text and the look stay the same.
class Label : public Graphic {
 public:
  std::string text;
  TextStyle style;
  float padding = 0;
  // Room the text keeps free at its left and right where it can (a pill's round ends): it shrinks for
  // that down to a comfortable size, and only a text that does not fit so takes the whole box.
  float endRoom = 0;

  void SetText(std::string t) { text = std::move(t); }
  const std::string& Text() const { return text; }
  void Draw(Painter& painter, const DrawContext& ctx) override;
  // The part of `box` the text is drawn in, and `shown` (the style as drawn) fitted to it.
  Rect TextBox(Fonts& fonts, Rect box, TextStyle& shown) const;

 private:
  struct Kept {
    std::string text;
    float w = -1, h = -1, size = -1, room = -1;
    bool narrow = false;
  };
  mutable Kept kept_;
};

// The style a label is drawn with: larger by the theme's text scale and, where the box has no room for
// that, shrinking back to no less than the size (or the smallest size) it was given.
TextStyle ShownStyle(const TextStyle& style);

}  // namespace engine
