#pragma once

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Label.h"

// The font size a label's text is drawn at once shrunk into its box, in canvas units.
inline int FittedSize(const engine::Label& label) {
  static engine::Fonts* fonts = new engine::Fonts;  // kept to the end, like the game's own
  engine::Vec2 box = label.GetObject().Size();
  return engine::LayoutText(*fonts, label.text, label.style, 1.0f, static_cast<int>(box.x - 2 * label.padding),
                            static_cast<int>(box.y - 2 * label.padding))
      .pixelSize;
}
