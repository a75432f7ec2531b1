/*
 * Draws text in up to three passes over one transparent canvas: shadow, then outline, then fill,
 * each over the last. The passes share one lambda, which renders, aligns and blits line by line. A
 * common padding leaves room for outline and shadow and keeps the passes in register.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/render/SdlColor.h"

namespace engine {

SDL_Surface* RasterText(Fonts& fonts, const TextLines& lines, const TextStyle& style, float scale) {
  SDL_Color col = ToSdl(style.color), oc = ToSdl(style.outlineColor), sc = ToSdl(style.shadowColor);
  TTF_Font* font = fonts.Get(style.bold, lines.pixelSize);
  if (!font || lines.lines.empty()) return nullptr;
  int outline = static_cast<int>(std::lround(style.outline * scale));
  int sx = static_cast<int>(std::lround(style.shadowOffset.x * scale));
  // Surface rows grow downwards, so the sign flips: an offset of -2 at scale 1.5 gives 3 rows
  // down.
  int sy = static_cast<int>(std::lround(-style.shadowOffset.y * scale));
  // Equal on all sides: outline 2 and shadow (1, 3) pad by 5, widening the canvas by 10.
  int pad = outline + std::max(std::abs(sx), std::abs(sy));
  int width = lines.width + 2 * pad, height = lines.height + 2 * pad;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) return nullptr;
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
  auto blitLines = [&](SDL_Color color, int outlinePx, int dx, int dy) {
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
      if (lines.lines[i].empty()) continue;
      SDL_Surface* s = fonts.RenderLine(style.bold, lines.pixelSize, lines.lines[i], color, outlinePx);
      if (!s) continue;
      // Aligned by the width without the outline border, so that outlined and plain passes
      // coincide.
      int lineW = s->w - 2 * outlinePx;
      int x = pad - outlinePx + dx;
      if (style.hAlign == HAlign::Center) x += (lines.width - lineW) / 2;
      if (style.hAlign == HAlign::Right) x += lines.width - lineW;
      SDL_Rect dst{x, pad - outlinePx + dy + static_cast<int>(i) * lines.lineHeight, s->w, s->h};
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(s, nullptr, canvas, &dst);
      SDL_FreeSurface(s);
    }
  };
  if ((sx || sy) && sc.a) blitLines(sc, outline, sx, sy);
  if (outline > 0 && oc.a) blitLines(oc, outline, 0, 0);
  blitLines(col, 0, 0, 0);
  return canvas;
}

}  // namespace engine
