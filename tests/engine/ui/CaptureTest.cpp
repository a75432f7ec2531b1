#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestScene.h"

using engine::Color;
using engine::PixelRect;
using engine::RectLayout;
using engine::Vec2;

namespace {

// The screen rectangle between two corners given in fractional pixels: each coordinate is cut towards
// zero before the sides are taken.
PixelRect Between(Vec2 a, Vec2 b) {
  int x0 = static_cast<int>(a.x), y0 = static_cast<int>(a.y), x1 = static_cast<int>(b.x), y1 = static_cast<int>(b.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Takes a capture at the end of the frame, once the frame has been drawn, as a screenshot would.
struct Capturer : engine::Behaviour {
  PixelRect rect;
  std::shared_ptr<engine::Picture> picture;
  engine::Routine Capture() {
    co_await EndOfFrame();
    picture = GetPlatform().images->ReadScreen(rect);
  }
};

// Canvas rectangles (x from the left, y from the bottom) in plain colours.
struct Patch {
  engine::Rect area;
  Rgba colour;
};
const Patch kPatches[] = {
    {{0, 0, 150, 1280}, {230, 40, 40}},    // red left of x 150
    {{150, 0, 570, 1280}, {40, 60, 230}},  // blue right of it
    {{0, 100, 720, 40}, {40, 200, 80}},    // a green band from y 100 to 140 over both
    {{0, 0, 10, 1280}, {250, 220, 30}},    // yellow left of the capture, which must not show in it
    {{0, 220, 720, 20}, {250, 220, 30}},   // and above it
};

Rgba Expected(int x, int y) {
  Rgba c{27, 16, 53};
  for (const Patch& p : kPatches)
    if (x >= p.area.x && x < p.area.Right() && y >= p.area.y && y < p.area.Top()) c = p.colour;
  return c;
}

}  // namespace

TEST(Capture, AKnownRectangleHasItsSizeAndThePixelsDrawnThere) {
  Harness::Options options;
  options.render = true;
  Harness h(options);
  Capturer* capturer = nullptr;
  LoadTestScene(h, [&capturer](engine::Scene& s) {
    for (const Patch& p : kPatches) {
      auto layout = RectLayout{{0, 0}, {0, 0}, {p.area.x, p.area.y}, {p.area.Right(), p.area.Top()}};
      engine::MakePanel(s.Root(), "Patch", layout, Color::Hex((p.colour.r << 16) | (p.colour.g << 8) | p.colour.b), 0);
    }
    capturer = &s.Root().AddChild("Capturer").Add<Capturer>();
  });
  h.Frame();
  capturer->rect = Between({10.7f, 20.9f}, {300.2f, 220.5f});
  capturer->StartRoutine(capturer->Capture());
  h.Frame();
  ASSERT_NE(capturer->picture, nullptr);
  const engine::Picture& pic = *capturer->picture;
  ASSERT_EQ(pic.width, 290);
  ASSERT_EQ(pic.height, 200);
  int wrong = 0;
  for (int row = 0; row < pic.height && wrong < 5; ++row)
    for (int col = 0; col < pic.width && wrong < 5; ++col) {
      // Picture rows run from the top: row 0 is the screen row just under y 220.
      int x = 10 + col, y = 219 - row;
      if (PixelAt(pic, col, row) == Expected(x, y)) continue;
      ++wrong;
      ADD_FAILURE() << "pixel " << col << "," << row << " (screen " << x << "," << y << ") is " << PixelAt(pic, col, row)
                    << ", drawn " << Expected(x, y);
    }
}

TEST(Capture, ThePartOfARectangleOffTheScreenIsBlack) {
  Harness::Options options;
  options.render = true;
  Harness h(options);
  Capturer* capturer = nullptr;
  LoadTestScene(h, [&capturer](engine::Scene& s) {
    engine::MakePanel(s.Root(), "White", RectLayout::Fill(), {1, 1, 1, 1}, 0);
    capturer = &s.Root().AddChild("Capturer").Add<Capturer>();
  });
  capturer->rect = {700, 1270, 40, 20};  // hangs over the top right corner
  capturer->StartRoutine(capturer->Capture());
  h.Frame();
  ASSERT_NE(capturer->picture, nullptr);
  const engine::Picture& pic = *capturer->picture;
  ASSERT_EQ(pic.width, 40);
  ASSERT_EQ(pic.height, 20);
  EXPECT_EQ(PixelAt(pic, 5, 15), (Rgba{255, 255, 255})) << "on the screen: x 705, y 1274";
  EXPECT_EQ(PixelAt(pic, 30, 15), (Rgba{0, 0, 0})) << "right of the screen";
  EXPECT_EQ(PixelAt(pic, 5, 5), (Rgba{0, 0, 0})) << "above the screen";
}
