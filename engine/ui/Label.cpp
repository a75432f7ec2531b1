/*
 * Draws a text in its padded box. Draw first scales the style by the theme, then lets TextBox
 * choose between the whole box and one with free ends, and only then mixes in the colours.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/ui/Theme.h"

namespace engine {

TextStyle ShownStyle(const TextStyle& style) {
  float scale = Theme::Current().textScale;
  if (scale == 1) return style;
  TextStyle s = style;
  s.size = style.size * scale;
  // At a text scale of 1.5, size 30 with minimum 20 is drawn at 45 and may shrink to 20; without a
  // minimum it stops at 30.
  s.minSize = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
  s.outline = style.outline * scale;
  return s;
}

Rect Label::TextBox(Fonts& fonts, Rect box, TextStyle& shown) const {
  if (endRoom <= 0 || box.w <= 2 * endRoom) return box;
  TextStyle comfortable = shown;
  comfortable.minSize = std::max(shown.minSize, std::ceil(style.size * kComfortableShare));
  // The layout is measured again only when one of these differs; the initial -1 width makes the
  // first call measure.
  if (kept_.text != text || kept_.w != box.w || kept_.h != box.h || kept_.size != shown.size || kept_.room != endRoom) {
    TextLines lines = LayoutText(fonts, text, comfortable, 1.0f, static_cast<int>(box.w - 2 * endRoom), static_cast<int>(box.h));
    kept_ = {text, box.w, box.h, shown.size, endRoom, lines.fits};
  }
  if (!kept_.narrow) return box;
  // `shown` takes the raised minimum only with the narrow box; otherwise the caller's style stays
  // untouched.
  shown = comfortable;
  return {box.x + endRoom, box.y, box.w - 2 * endRoom, box.h};
}

void Label::Draw(Painter& p, const DrawContext& ctx) {
  if (text.empty()) return;
  Rect box{ctx.local.x + padding, ctx.local.y + padding, ctx.local.w - 2 * padding, ctx.local.h - 2 * padding};
  if (box.w <= 0 || box.h <= 0) return;
  TextStyle s = ShownStyle(style);
  box = TextBox(p.GetFonts(), box, s);
  // The tint's alpha fades the whole text with its outline and shadow, once, through the draw's alpha.
  s.color = {style.color.r * tint.r * color.r, style.color.g * tint.g * color.g, style.color.b * tint.b * color.b,
             style.color.a * color.a};
  p.DrawText(text, s, ctx.world, box, ctx.alpha * tint.a);
}

}  // namespace engine
