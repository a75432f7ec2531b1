/*
 * Draws a picture twice as wide as it is tall inside a round RawImage and reads the pixels back,
 * so that colour alone tells a cut from a squeeze. The scene goes through the offscreen canvas to
 * its surface, and from there to a picture that can be sampled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/window/OffscreenCanvas.h"
#include "engine/sdl/SdlImages.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "tests/support/TestScene.h"

using engine::RectLayout;

namespace {

// 200 × 100: a red quarter, a green half, a blue quarter, left to right.
std::shared_ptr<engine::Picture> Stripes() {
  auto p = std::make_shared<engine::Picture>();
  p->width = 200;
  p->height = 100;
  p->format = engine::Picture::Format::RGB24;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      std::uint8_t r = x < 50 ? 255 : 0, g = x >= 50 && x < 150 ? 255 : 0, b = x >= 150 ? 255 : 0;
      p->pixels.insert(p->pixels.end(), {r, g, b});
    }
  return p;
}

}  // namespace

TEST(RawImage, ADiscShowsTheMiddleOfAPhotoAtItsOwnProportions) {
  Harness h;
  engine::Scene& s = LoadTestScene(h, [](engine::Scene& s) {
    s.Root().Add<engine::Camera>().backgroundColor = {0, 0, 0, 1};
    auto& seat = s.Root().AddChild("Seat", RectLayout::At({0.5f, 0.5f}, {200, 200})).Add<engine::RawImage>();
    seat.picture = Stripes();
    seat.circle = true;
  });
  engine::SdlImages images;
  engine::OffscreenCanvas canvas(images);
  canvas.Render(s);
  auto shot = engine::SdlImages::FromSurface(canvas.Surface());
  // Across the disc's middle row, from its left edge to its right edge.
  for (int x = 270; x <= 450; x += 20) {
    Rgba c = PixelAt(*shot, x, 640);
    EXPECT_GT(c.g, 200) << "x " << x << " shows " << c << ": the photo was squeezed instead of cut";
  }
  EXPECT_EQ(PixelAt(*shot, 360, 530), (Rgba{0, 0, 0})) << "outside the disc";
}
