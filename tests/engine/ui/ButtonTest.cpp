/*
 * Checks how a button shows its state, both in the tints it gives its graphics and in the pixels
 * that come out. The first test takes one button through normal, pressed, unusable and normal
 * again, running a frame after each change before it reads anything. The second renders a text
 * link on black and measures how far its text and shadow fade.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/window/OffscreenCanvas.h"
#include "engine/sdl/SdlImages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestScene.h"

using engine::Button;
using engine::Color;
using engine::RectLayout;

namespace {

// A scene with a button nested inside another, loaded and run for one frame, so the tints can be
// read as soon as it is constructed.
struct Look {
  Harness h;
  Button* play = nullptr;
  Button* inner = nullptr;  // a button inside the play button keeps its own look
  Look() {
    LoadTestScene(h, [this](engine::Scene& s) {
      play = &engine::MakeButton(s.Root(), "Jugar", RectLayout::At({0.5f, 0.5f}, {400, 120}), "Jugar",
                                 engine::ButtonStyle::Success);
      inner = &engine::MakeButton(play->GetObject(), "Info", RectLayout::At({1, 0.5f}, {60, 60}, {-40, 0}), "i");
    });
    h.Frame();
  }
  Color PanelTint(Button* b) { return b->GetObject().Get<engine::Panel>()->tint; }
  Color LabelTint(Button* b) { return engine::ButtonText(b->GetObject())->tint; }
  // The colour drawn at the middle of the play button's left half, away from its label.
  Rgba Drawn() {
    // Rendered on a canvas of its own at each call, so a sample owes nothing to the one before.
    engine::SdlImages images;
    engine::OffscreenCanvas canvas(images);
    canvas.Render(h.Scene());
    // The button is 400 wide around the centre of a 720 by 1280 canvas and so starts at x 160;
    // this point is 40 inside that edge, at mid height.
    return PixelAt(*engine::SdlImages::FromSurface(canvas.Surface()), 200, 640);
  }
};

}  // namespace

TEST(Button, ShowsPressedAndUnusableLooksOnItsGraphicsOnly) {
  Look look;
  EXPECT_EQ(look.PanelTint(look.play), (Color{1, 1, 1, 1}));
  Rgba normal = look.Drawn();

  look.play->SetPressed(true);
  look.h.Frame();
  EXPECT_EQ(look.PanelTint(look.play), look.play->pressedTint);
  EXPECT_EQ(look.LabelTint(look.play), look.play->pressedTint) << "its label darkens with it";
  EXPECT_EQ(look.PanelTint(look.inner), (Color{1, 1, 1, 1})) << "a button inside keeps its own look";
  Rgba pressed = look.Drawn();
  EXPECT_LT(pressed.g, normal.g) << "pressed reads darker";

  look.play->SetPressed(false);
  look.play->interactable = false;
  look.h.Frame();
  EXPECT_EQ(look.PanelTint(look.play), look.play->disabledTint);
  EXPECT_EQ(look.LabelTint(look.play), look.play->disabledTint);
  Rgba unusable = look.Drawn();
  EXPECT_LT(unusable.g, pressed.g) << "unusable reads dimmer still";
  // The tap has to be refused as well: the dim look and the lost input come from the same flag.
  EXPECT_FALSE(look.h.Tap("Jugar"));

  look.play->interactable = true;
  look.h.Frame();
  EXPECT_EQ(look.Drawn(), normal) << "back to its normal look";
  EXPECT_TRUE(look.h.Tap("Jugar"));
}

TEST(Button, AnUnusableLabelFadesOnceWithItsShadow) {
  Harness h;
  engine::Scene& s = LoadTestScene(h, [](engine::Scene& s) {
    // On black, whatever light the picture holds comes from the label or its shadow.
    s.Root().Add<engine::Camera>().backgroundColor = {0, 0, 0, 1};
    // A text link: the label is the button's only graphic.
    auto& label = engine::MakeLabel(s.Root(), "Link", RectLayout::At({0.5f, 0.5f}, {600, 200}), "IIIII", 120,
                                    {1, 1, 1, 1}, true);
    label.style.shadowOffset = {0, -6};
    label.style.shadowColor = {1, 0, 0, 1};
    label.GetObject().Add<Button>().interactable = false;
  });
  h.Frame();
  engine::SdlImages images;
  engine::OffscreenCanvas canvas(images);
  canvas.Render(s);
  auto shot = engine::SdlImages::FromSurface(canvas.Surface());
  int brightestGreen = 0, brightestRed = 0;
  for (int y = 0; y < shot->height; ++y)
    for (int x = 0; x < shot->width; ++x) {
      Rgba c = PixelAt(*shot, x, y);
      brightestGreen = std::max<int>(brightestGreen, c.g);
      // The shadow is pure red and the text white, so a pixel without green shows shadow alone;
      // edges where the two mix are left out.
      if (c.g == 0) brightestRed = std::max<int>(brightestRed, c.r);
    }
  const Color tint = Button().disabledTint;
  // A fade applied twice would multiply by the alpha twice: with an alpha of 0.5, a quarter of the
  // light would be left instead of half.
  EXPECT_NEAR(brightestGreen, 255 * tint.g * tint.a, 3) << "white text, tinted and faded once";
  // Only the alpha counts here: the shadow fades but is not darkened by the tint's colour.
  EXPECT_NEAR(brightestRed, 255 * tint.a, 3) << "its shadow fades with it";
}
