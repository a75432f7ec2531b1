#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/ui/Theme.h"

namespace engine {

TextStyle ShownStyle(const TextStyle& style) {
  float scale = Theme::Current().textScale;
  if (scale == 1) return style;
  TextStyle s = style;
  s.size = style.size * scale;
  s.minSize = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
  s.outline = style.outline * scale;
  return s;
}

void Label::Draw(Painter& p, const DrawContext& ctx) {
  if (text.empty()) return;
  Rect box{ctx.local.x + padding, ctx.local.y + padding, ctx.local.w - 2 * padding, ctx.local.h - 2 * padding};
  if (box.w <= 0 || box.h <= 0) return;
  TextStyle s = ShownStyle(style);
  // The tint's alpha fades the whole text with its outline and shadow, once, through the draw's alpha.
  s.color = {style.color.r * tint.r * color.r, style.color.g * tint.g * color.g, style.color.b * tint.b * color.b,
             style.color.a * color.a};
  p.DrawText(text, s, ctx.world, box, ctx.alpha * tint.a);
}

}  // namespace engine
