/*
 * Gathers the panel's fields into one look for the painter; without a top colour both gradient
 * ends are `color`, and tint and alpha travel separately.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Painter.h"

namespace engine {

void Panel::Draw(Painter& p, const DrawContext& ctx) {
  PanelLook look;
  look.radius = cornerRadius;
  look.bottom = color;
  look.top = topColor ? *topColor : color;
  look.borderWidth = borderWidth;
  look.border = borderColor;
  look.shadowSize = shadowSize;
  look.shadow = shadowColor;
  look.shadowOffset = shadowOffset;
  p.DrawPanel(look, ctx.world, ctx.local, {tint.r, tint.g, tint.b, tint.a * ctx.alpha}, this);
}

}  // namespace engine
