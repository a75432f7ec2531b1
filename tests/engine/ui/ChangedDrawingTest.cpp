#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widgets.h"
#include "engine/window/OffscreenCanvas.h"
#include "game-state/Keys.h"
#include "game-state/SceneIndex.h"
#include "tests/support/TestScene.h"

using engine::Color;
using engine::RectLayout;

namespace {

// A still scene: a backdrop panel, two labels and a button, drawn on a canvas of the test's own.
struct Still {
  Harness h;
  engine::SdlImages images;
  // Built from images, so it has to be declared after it; it is then also destroyed first.
  engine::OffscreenCanvas canvas{images};
  engine::Label* title = nullptr;
  engine::Label* other = nullptr;
  Still() {
    LoadTestScene(h, [this](engine::Scene& s) {
      engine::MakePanel(s.Root(), "Fondo", RectLayout::Fill(40), Color::Hex(0x2A1B4D), 30);
      title = &engine::MakeLabel(s.Root(), "Titulo", RectLayout::At({0.5f, 0.8f}, {600, 80}), "Ready", 40, {1, 1, 1, 1}, true);
      other = &engine::MakeLabel(s.Root(), "Otro", RectLayout::At({0.5f, 0.3f}, {600, 80}), "Steady", 40, {1, 1, 1, 1});
      engine::MakeButton(s.Root(), "Boton", RectLayout::At({0.5f, 0.5f}, {400, 120}), "Go");
    });
    // The hook keeps this, so a Still must not be moved. The frame that follows is the canvas's
    // first, which leaves the tests a finished picture to start from.
    h.GetEngine().render = [this](engine::Scene& s) { canvas.Render(s); };
    h.Frame();
  }
  engine::Painter& Painter() { return canvas.GetPainter(); }
  // The label's box in the canvas's pixels (720 × 1280, one pixel a unit), from the top left.
  SDL_Rect PixelBox(engine::Label& l) {
    // The corners used are bottom left (0), top left (1) and top right (2), with y running up.
    // Pixel rows run down, so a top edge at y 1064 becomes row 216.
    engine::Vec2 c[4];
    l.GetObject().WorldCorners(c);
    return {static_cast<int>(c[0].x), static_cast<int>(1280 - c[1].y), static_cast<int>(c[2].x - c[0].x),
            static_cast<int>(c[1].y - c[0].y)};
  }
};

// Slack widens the box on each of its sides, so a redrawn rectangle may stick out by that many
// pixels.
bool Inside(const SDL_Rect& r, const SDL_Rect& box, int slack) {
  return r.x >= box.x - slack && r.y >= box.y - slack && r.x + r.w <= box.x + box.w + slack &&
         r.y + r.h <= box.y + box.h + slack;
}

}  // namespace

TEST(ChangedDrawing, AnUnchangedFrameDrawsAndPresentsNothing) {
  Still s;
  // The counters run on from the first frame, so only their growth says anything.
  auto presents = s.canvas.Presents();
  auto calls = s.Painter().GetStats().drawCalls;
  s.h.Frames(30);
  EXPECT_EQ(s.canvas.Presents(), presents);
  EXPECT_EQ(s.Painter().GetStats().drawCalls, calls) << "nothing handed to SDL";
  EXPECT_TRUE(s.Painter().Damage().empty());

  // A change draws once, and then the scene is still again.
  s.other->GetObject().SetActive(false);
  s.h.Frames(5);
  EXPECT_EQ(s.canvas.Presents(), presents + 1);
}

TEST(ChangedDrawing, AChangedLabelDirtiesOnlyItsBounds) {
  Still s;
  auto before = s.Painter().GetStats().pixelsDrawn;
  s.title->SetText("Ready now");
  s.h.Frame();
  const auto& damage = s.Painter().Damage();
  ASSERT_FALSE(damage.empty());
  SDL_Rect titleBox = s.PixelBox(*s.title), otherBox = s.PixelBox(*s.other), any;
  for (const SDL_Rect& r : damage) {
    EXPECT_TRUE(Inside(r, titleBox, 4)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    // Intersect needs somewhere to put the overlap; only its answer matters here.
    EXPECT_FALSE(engine::Intersect(r, otherBox, any)) << "the other label is left alone";
  }
  // A tenth of the canvas is 92160 pixels, while the title's box is 600 by 80, or 48000: room for
  // the label and its margin, but not for a full redraw.
  EXPECT_LT(s.Painter().GetStats().pixelsDrawn - before, 720u * 1280 / 10);
}

// Moments of the game drawn frame after frame, changes only, against the same moment drawn whole by the
// same painter (which draws what a scale has held at its size on screen, and so depends on the frames
// before): the pictures must match.
struct Moment {
  // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  std::function<void(Harness&)> play;
};

class ChangesOnly : public ::testing::TestWithParam<Moment> {};

TEST_P(ChangesOnly, DrawTheSamePictureAsAWholeFrame) {
  Harness h;
  engine::SdlImages images;
  engine::OffscreenCanvas live(images);
  h.GetEngine().render = [&live](engine::Scene& s) { live.Render(s); };
  GetParam().play(h);
  auto a = engine::SdlImages::FromSurface(live.Surface());
  live.GetPainter().Invalidate();
  live.Render(h.Scene());
  auto b = engine::SdlImages::FromSurface(live.Surface());
  ASSERT_EQ(a->pixels.size(), b->pixels.size());
  int worst = 0;
  long off = 0;
  for (std::size_t i = 0; i < a->pixels.size(); ++i) {
    int d = std::abs(a->pixels[i] - b->pixels[i]);
    worst = std::max(worst, d);
    off += d > 8;
  }
  EXPECT_EQ(off, 0) << "channels more than 8 apart; the worst by " << worst;
  EXPECT_LT(live.GetPainter().GetStats().pixelsDrawn, (live.GetPainter().GetStats().framesDrawn - 1) * 720ull * 1280)
      << "some frames redrew only a part";
}

INSTANTIATE_TEST_SUITE_P(
    Game, ChangesOnly,
    ::testing::Values(
        // name                 what happens before the comparison
        Moment{"MenuTitle", [](Harness& h) {
                 // Preferences go in before Load, so the scene finds them when it starts.
                 h.Prefs().SetInt(keys::IdiomaIni, 1);
                 h.Load(scene::Menu);
                 h.AdvanceReal(2.3);
               }},
        Moment{"CarouselSwipe", [](Harness& h) {
                 h.Prefs().SetInt(keys::IdiomaIni, 1);
                 h.Load(scene::Menu);
                 h.AdvanceReal(1);
                 h.Tap("Boton Jugar");
                 h.AdvanceReal(1.5);
                 h.Drag({600, 590}, {250, 590}, 10);
                 h.Frames(9);
               }},
        Moment{"BottleSpin", [](Harness& h) {
                 h.Prefs().SetInt(keys::ReglaSin, 2);
                 h.Load(scene::Game);
                 h.Frames(3);
                 h.Tap("Button Girar");
                 h.AdvanceReal(0.7);
               }}),
    [](const auto& info) { return std::string(info.param.name); });
