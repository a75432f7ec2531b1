/*
 * Shrinks a picture by block averaging: the output size is fixed first, then each output pixel
 * maps back to a block of source pixels, whose weighted sums become one colour and, for RGBA, one
 * alpha.
 */
#include "engine/platform/ScaledToFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Picture> ScaledToFit(std::shared_ptr<Picture> src, int maxSide) {
  if (!src || maxSide <= 0 || std::max(src->width, src->height) <= maxSide) return src;
  double k = static_cast<double>(maxSide) / std::max(src->width, src->height);
  auto out = std::make_shared<Picture>();
  // At least 1, so that a very thin picture keeps both sides: 4000 × 1 at maxSide 1000 gives 1000
  // × 1, though 0.25 rounds to 0.
  out->width = std::max(1, static_cast<int>(std::lround(src->width * k)));
  out->height = std::max(1, static_cast<int>(std::lround(src->height * k)));
  out->format = src->format;
  const int bpp = src->BytesPerPixel();
  const bool alpha = src->format == Picture::Format::RGBA32;
  out->pixels.resize(static_cast<std::size_t>(out->width) * out->height * bpp);
  // Each new pixel is the mean of the source pixels under it; colours are weighted by their alpha so that
  // transparent pixels lend no colour to their neighbours.
  for (int y = 0; y < out->height; ++y) {
    // Integer bounds make neighbouring blocks meet without gap or overlap: 10 rows into 4 give
    // 0–1, 2–4, 5–6 and 7–9.
    int y0 = y * src->height / out->height, y1 = std::max(y0 + 1, (y + 1) * src->height / out->height);
    for (int x = 0; x < out->width; ++x) {
      int x0 = x * src->width / out->width, x1 = std::max(x0 + 1, (x + 1) * src->width / out->width);
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const std::uint8_t* p = src->pixels.data() + (static_cast<std::size_t>(sy) * src->width + x0) * bpp;
        for (int sx = x0; sx < x1; ++sx, p += bpp) {
          std::uint64_t a = alpha ? p[3] : 255;
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
          sum[3] += a;
        }
      }
      std::uint64_t n = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
      std::uint8_t* q = out->pixels.data() + (static_cast<std::size_t>(y) * out->width + x) * bpp;
      // Half the divisor is added to round to nearest; a wholly transparent block has no weight,
      // so its colour is 0.
      for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>(sum[3] ? (sum[c] + sum[3] / 2) / sum[3] : 0);
      if (alpha) q[3] = static_cast<std::uint8_t>((sum[3] + n / 2) / n);
    }
  }
  return out;
}

}  // namespace engine
