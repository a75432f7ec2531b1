#include "engine/ui/Label.h"

#include "engine/sdl/Painter.h"

namespace engine {

void Label::Draw(Painter& p, const DrawContext& ctx) {
  if (text.empty()) return;
  Rect box{ctx.local.x + padding, ctx.local.y + padding, ctx.local.w - 2 * padding, ctx.local.h - 2 * padding};
  if (box.w <= 0 || box.h <= 0) return;
  TextStyle s = style;
  s.color = Shade(style.color, 1);
  s.color = {s.color.r * color.r, s.color.g * color.g, s.color.b * color.b, s.color.a * color.a};
  p.DrawText(text, s, ctx.world, box, ctx.alpha * tint.a);
}

}  // namespace engine
