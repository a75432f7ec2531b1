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

  void SetText(std::string t) { text = std::move(t); }
  const std::string& Text() const { return text; }
  void Draw(Painter& painter, const DrawContext& ctx) override;
};

// The style a label is drawn with: larger by the theme's text scale and, where the box has no room for
// that, shrinking back to no less than the size (or the smallest size) it was given.
TextStyle ShownStyle(const TextStyle& style);

}  // namespace engine
