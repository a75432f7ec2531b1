#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/platform/Picture.h"

namespace engine {

// The look of a panel: a rounded rectangle with a vertical gradient, a border and a soft drop shadow.
struct PanelLook {
  float radius = 0;
  Color top, bottom;
  float borderWidth = 0;
  Color border{0, 0, 0, 0};
  float shadowSize = 0;
  Color shadow{0, 0, 0, 0};
  Vec2 shadowOffset{0, 0};  // y up
};

// Draws a panel on the CPU into straight-alpha RGBA pixels: the body of bodyW × bodyH pixels in the middle
// of a picture `margin` pixels larger on every side, where the shadow falls. Lengths of the look are in
// pixels here. Drawn once and kept as a texture, a panel costs one copy per frame on any renderer.
std::shared_ptr<Picture> RasterPanel(const PanelLook& look, int bodyW, int bodyH, int margin);

}  // namespace engine
