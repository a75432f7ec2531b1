/*
 * Draws a sprite or a run-time picture over the object's rectangle, or over the part of it that
 * keeps the aspect.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace engine {

Rect FitInside(Rect box, float width, float height) {
  if (width <= 0 || height <= 0 || box.w <= 0 || box.h <= 0) return box;
  // The tighter side sets the scale: 200 by 100 in a box of 100 by 100 gives k = 0.5, so 100 by
  // 50, placed 25 from the box's y.
  float k = std::min(box.w / width, box.h / height);
  float w = width * k, h = height * k;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

void Image::Draw(Painter& p, const DrawContext& ctx) {
  if (!sprite) return;
  Rect r = preserveAspect ? FitInside(ctx.local, sprite->size.x, sprite->size.y) : ctx.local;
  p.DrawSprite(*sprite, ctx.world, r, Shade(color, ctx.alpha));
}

void RawImage::Draw(Painter& p, const DrawContext& ctx) {
  if (!picture) return;
  Rect r = preserveAspect ? FitInside(ctx.local, static_cast<float>(picture->width), static_cast<float>(picture->height))
                          : ctx.local;
  p.DrawPicture(*picture, ctx.world, r, Shade(color, ctx.alpha), circle);
}

}  // namespace engine
