#include "engine/ui/Panel.h"

#include "engine/sdl/Painter.h"

namespace engine {

void Panel::Draw(Painter& p, const DrawContext& ctx) {
  const Rect& r = ctx.local;
  if (shadowSize > 0 && shadowColor.a > 0) {
    // A soft shadow from a few growing, fading layers.
    constexpr int kLayers = 4;
    for (int i = kLayers; i >= 1; --i) {
      float grow = shadowSize * i / kLayers;
      Rect s{r.x - grow + shadowOffset.x, r.y - grow + shadowOffset.y, r.w + 2 * grow, r.h + 2 * grow};
      Color c = Shade(shadowColor, ctx.alpha);
      c.a *= 1.0f / (kLayers + 1);
      p.FillRoundedRect(ctx.world, s, cornerRadius + grow, c, c);
    }
  }
  Color bottom = Shade(color, ctx.alpha);
  Color top = topColor ? Shade(*topColor, ctx.alpha) : bottom;
  p.FillRoundedRect(ctx.world, r, cornerRadius, top, bottom);
  if (borderWidth > 0) p.StrokeRoundedRect(ctx.world, r, cornerRadius, borderWidth, Shade(borderColor, ctx.alpha));
}

}  // namespace engine
