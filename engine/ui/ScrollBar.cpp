/*
 * Paints a track and over it a handle placed by a value kept within 0 to 1.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {

void ScrollBar::SetValue(float v) { value = std::clamp(v, 0.0f, 1.0f); }

void ScrollBar::Draw(Painter& p, const DrawContext& ctx) {
  const Rect& r = ctx.local;
  float radius = std::min(r.w, r.h) / 2;
  p.FillRoundedRect(ctx.world, r, radius, Shade(trackColor, ctx.alpha), Shade(trackColor, ctx.alpha));
  float v = std::clamp(value, 0.0f, 1.0f), s = std::clamp(size, 0.05f, 1.0f);
  // Vertical bars count down from the top: with y 0, height 100, size 0.2 and value 0.5, the
  // handle starts at 100 - 20 - 40 = 40.
  Rect h = vertical ? Rect{r.x, r.Top() - r.h * s - (r.h - r.h * s) * v, r.w, r.h * s}
                    : Rect{r.x + (r.w - r.w * s) * v, r.y, r.w * s, r.h};
  p.FillRoundedRect(ctx.world, h, radius, Shade(handleColor, ctx.alpha), Shade(handleColor, ctx.alpha));
}

}  // namespace engine
