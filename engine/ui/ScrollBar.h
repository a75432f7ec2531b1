#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A value from 0 to 1 with a handle that shows it: 0 is the left (or top) end, 1 the right (or bottom).
class ScrollBar : public Graphic {
 public:
  float value = 0;
  float size = 0.2f;  // the handle's share of the track
  bool vertical = false;
  Color trackColor{1, 1, 1, 0.12f};
  Color handleColor{1, 1, 1, 0.55f};

  void SetValue(float v);
  void Draw(Painter& painter, const DrawContext& ctx) override;
};

}  // namespace engine
