#pragma once

#include <optional>

#include "engine/ui/Graphic.h"

namespace engine {

// A filled rectangle: rounded corners, an optional vertical gradient, border and drop shadow.
class Panel : public Graphic {
 public:
  float cornerRadius = 0;
  std::optional<Color> topColor;  // the gradient's top; `color` is its bottom
  float borderWidth = 0;
  Color borderColor{1, 1, 1, 0.25f};
  float shadowSize = 0;           // canvas units of soft shadow around and below the panel
  Color shadowColor{0, 0, 0, 0.35f};
  Vec2 shadowOffset{0, -6};

  void Draw(Painter& painter, const DrawContext& ctx) override;
};

}  // namespace engine
