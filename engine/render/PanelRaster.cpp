#include "engine/render/PanelRaster.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Signed distance from p to a rounded rectangle centred at the origin with half size h and corner r.
float RoundedDistance(float px, float py, float hx, float hy, float r) {
  float qx = std::abs(px) - hx + r, qy = std::abs(py) - hy + r;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Half the width of a row's stretch, about the centre, that lies at least `inner` inside the rounded
// rectangle; negative when none does.
float InnerSpan(float py, float hx, float hy, float r, float inner) {
  if (std::abs(py) < hy - r - inner) return hx - inner;
  if (std::abs(py) < hy - inner) return hx - r - inner;
  return -1;
}

// Paints colour c with coverage k over the pixel d (straight alpha).
void Over(float* d, Color c, float k) {
  float sa = c.a * k;
  if (sa <= 0) return;
  float da = d[3], oa = sa + da * (1 - sa);
  for (int i = 0; i < 3; ++i) {
    float sc = i == 0 ? c.r : i == 1 ? c.g : c.b;
    d[i] = (sc * sa + d[i] * da * (1 - sa)) / oa;
  }
  d[3] = oa;
}

}  // namespace

std::shared_ptr<Picture> RasterPanel(const PanelLook& look, int bodyW, int bodyH, int margin) {
  auto pic = std::make_shared<Picture>();
  pic->width = std::max(1, bodyW + 2 * margin);
  pic->height = std::max(1, bodyH + 2 * margin);
  pic->format = Picture::Format::RGBA32;
  pic->pixels.assign(static_cast<std::size_t>(pic->width) * pic->height * 4, 0);
  float hx = bodyW / 2.0f, hy = bodyH / 2.0f;
  float r = std::clamp(look.radius, 0.0f, std::min(hx, hy));
  float cx = pic->width / 2.0f, cy = pic->height / 2.0f;
  float soft = std::max(1.0f, look.shadowSize);
  auto shade = [&](float px, float py, const Color& body, float d[4]) {
    if (look.shadowSize > 0 && look.shadow.a > 0) {
      float s = RoundedDistance(px - look.shadowOffset.x, py + look.shadowOffset.y, hx, hy, r);
      float k = s <= 0 ? 1.0f : std::max(0.0f, 1.0f - s / soft);
      Over(d, look.shadow, k * k * (3 - 2 * k));
    }
    float dist = RoundedDistance(px, py, hx, hy, r);
    float inside = Coverage(dist);
    if (inside > 0) {
      Over(d, body, inside);
      if (look.borderWidth > 0 && look.border.a > 0) {
        float ring = inside - Coverage(dist + look.borderWidth);
        Over(d, look.border, std::max(0.0f, ring));
      }
    }
  };
  // Deep inside the body every pixel of a row is the same: it is worked out once and copied.
  const float inner = std::max(look.borderWidth, 0.0f) + 1.5f;
  const bool shadowed = look.shadowSize > 0 && look.shadow.a > 0;
  for (int y = 0; y < pic->height; ++y) {
    float py = y + 0.5f - cy;  // rows run down, the look's y runs up
    float t = std::clamp((hy - py) / std::max(1.0f, 2 * hy), 0.0f, 1.0f);
    Color body = Color::Lerp(look.bottom, look.top, t);
    float span = InnerSpan(py, hx, hy, r, inner);
    // The shadow under the body must be solid there too for the copy to hold.
    if (shadowed) span = std::min(span, InnerSpan(py + look.shadowOffset.y, hx, hy, r, 1.0f) - std::abs(look.shadowOffset.x));
    std::uint8_t solid[4] = {0, 0, 0, 0};
    if (span > 0) {
      float d[4] = {0, 0, 0, 0};
      shade(0, py, body, d);
      for (int i = 0; i < 4; ++i) solid[i] = static_cast<std::uint8_t>(std::clamp(d[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    for (int x = 0; x < pic->width; ++x) {
      float px = x + 0.5f - cx;
      std::uint8_t* out = &pic->pixels[(static_cast<std::size_t>(y) * pic->width + x) * 4];
      if (span > 0 && std::abs(px) < span) {
        std::copy(solid, solid + 4, out);
        continue;
      }
      float d[4] = {0, 0, 0, 0};
      shade(px, py, body, d);
      for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::clamp(d[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return pic;
}

}  // namespace engine
