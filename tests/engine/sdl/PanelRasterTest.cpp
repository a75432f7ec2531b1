#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PanelRaster.h"

using engine::Color;
using engine::PanelLook;

namespace {

// Coverage of one pixel by a rounded rectangle, worked out the slow way (supersampled), for reference.
float Covered(float px, float py, float hx, float hy, float r) {
  int in = 0;
  for (int sy = 0; sy < 8; ++sy)
    for (int sx = 0; sx < 8; ++sx) {
      float x = std::abs(px + (sx + 0.5f) / 8 - 0.5f), y = std::abs(py + (sy + 0.5f) / 8 - 0.5f);
      float qx = x - (hx - r), qy = y - (hy - r);
      bool inside = x <= hx && y <= hy && (qx <= 0 || qy <= 0 || qx * qx + qy * qy <= r * r);
      in += inside;
    }
  return in / 64.0f;
}

}  // namespace

TEST(PanelRaster, BodyCornersAndShadowLandWhereTheyShould) {
  PanelLook look;
  look.radius = 20;
  look.top = Color::Hex(0xFF0000);
  look.bottom = Color::Hex(0x0000FF);
  look.shadowSize = 10;
  look.shadow = {0, 0, 0, 0.5f};
  look.shadowOffset = {0, -6};
  look.borderWidth = 3;
  look.border = {1, 1, 1, 1};
  auto pic = engine::RasterPanel(look, 200, 100, 16);
  ASSERT_EQ(pic->width, 232);
  ASSERT_EQ(pic->height, 132);
  auto at = [&](int x, int y) { return &pic->pixels[(static_cast<std::size_t>(y) * pic->width + x) * 4]; };
  // The body: red at its top, blue at its bottom, solid in between.
  EXPECT_GT(at(116, 16 + 10)[0], 200);
  EXPECT_LT(at(116, 16 + 10)[2], 60);
  EXPECT_GT(at(116, 16 + 90)[2], 200);
  EXPECT_EQ(at(60, 66)[3], 255);
  // The border: white just inside the edge.
  EXPECT_GT(at(116, 17)[1], 200);
  // Beyond a rounded corner the body leaves only the shadow's faint grey.
  EXPECT_LT(at(17, 17)[3], 200);
  // Below the body, where the shadow falls, it is dark and partly clear; far away, clear.
  EXPECT_GT(at(116, 16 + 104)[3], 20);
  EXPECT_EQ(at(116, 16 + 104)[0], 0);
  EXPECT_EQ(at(0, 0)[3], 0);
}

TEST(PanelRaster, EdgesAreAntialiasedLikeAReferenceDrawing) {
  PanelLook look;
  look.radius = 30;
  look.top = look.bottom = {1, 1, 1, 1};
  auto pic = engine::RasterPanel(look, 160, 120, 0);
  for (int y = 0; y < pic->height; y += 3)
    for (int x = 0; x < pic->width; x += 3) {
      float expected = Covered(x + 0.5f - 80, y + 0.5f - 60, 80, 60, 30);
      float got = pic->pixels[(static_cast<std::size_t>(y) * pic->width + x) * 4 + 3] / 255.0f;
      ASSERT_NEAR(got, expected, 0.2f) << x << "," << y;
    }
}
