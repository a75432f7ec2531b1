#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widgets.h"
#include "engine/window/OffscreenCanvas.h"
#include "tests/support/TestScene.h"

using engine::Color;
using engine::RectLayout;

namespace {

// A card as the carousel shows it: a panel with its shadow, a picture and a caption under one object
// whose scale the test sets, drawn on a canvas of the test's own.
struct Card {
  Harness h;
  engine::SdlImages images;
  engine::OffscreenCanvas canvas{images};
  engine::Object* card = nullptr;
  engine::Panel* face = nullptr;
  Card() {
    LoadTestScene(h, [this](engine::Scene& s) {
      card = &s.Root().AddChild("Carta", RectLayout::At({0.5f, 0.5f}, {380, 580}));
      face = &card->Add<engine::Panel>();
      face->color = Color::Hex(0x3C8A2E);
      face->topColor = Color::Hex(0x8AD46A);
      face->cornerRadius = 36;
      face->shadowSize = 18;
      engine::MakeImage(*card, "Arte", RectLayout::At({0.5f, 0.66f}, {250, 250}), "decks/divertido.svg");
      engine::MakeLabel(*card, "Nombre", RectLayout::At({0.5f, 0.3f}, {340, 64}), "Mild", 44, {1, 1, 1, 1}, true);
    });
    h.GetEngine().render = [this](engine::Scene& s) { canvas.Render(s); };
    h.Frame();
  }
  engine::Painter& Painter() { return canvas.GetPainter(); }
  // The copies stretched by SDL in one frame drawn whole.
  std::uint64_t ScaledCopiesOfAWholeFrame() {
    Painter().Invalidate();
    auto before = Painter().GetStats().scaledCopies;
    h.Frame();
    return Painter().GetStats().scaledCopies - before;
  }
};

}  // namespace

// The chosen card stands at 1.2 and its neighbours at 0.9 while nothing moves: stretching their pictures
// at every redraw (a sparkle passing over them) cost most of a swiped frame. Held scales are drawn at
// their size on screen and copied one to one.
TEST(DrawingCost, WhatAHeldScaleShowsIsCopiedOneToOne) {
  for (float scale : {1.2f, 0.9f}) {
    Card c;
    c.card->transform.scale = {scale, scale};
    c.h.Frames(15);
    EXPECT_EQ(c.ScaledCopiesOfAWholeFrame(), 0u) << scale;
  }
}

// A scale that changes every frame (a pop, a pulse) stretches the pictures it has instead of making new
// ones at every size.
TEST(DrawingCost, AScaleOnTheMoveMakesNoTexturePerFrame) {
  Card c;
  c.h.Frames(2);
  auto uploads = c.Painter().GetStats().textureUploads;
  auto texts = c.Painter().GetStats().textRenders;
  for (int i = 1; i <= 30; ++i) {
    float s = 1 + 0.2f * static_cast<float>(i) / 30;
    c.card->transform.scale = {s, s};
    c.h.Frame();
  }
  EXPECT_EQ(c.Painter().GetStats().textureUploads, uploads);
  EXPECT_EQ(c.Painter().GetStats().textRenders, texts);
}

// The deck sheet's header fades in from white to the deck's colour: each step is a new look, and each
// look's texture used to be kept for three seconds, 25 panel textures of 580 × 300 at once.
TEST(DrawingCost, AFadingPanelKeepsOnlyTheTextureOfItsLookNow) {
  Card c;
  c.h.Frames(2);
  const auto textures = c.Painter().GetStats().textures;
  const auto bytes = c.Painter().GetStats().textureBytes;
  for (int i = 0; i <= 30; ++i) {
    c.face->color = Color::Lerp(Color::Hex(0xFFFFFF), Color::Hex(0x3C8A2E), static_cast<float>(i) / 30);
    c.h.Frame();
    EXPECT_LE(c.Painter().GetStats().textures, textures) << "step " << i;
  }
  EXPECT_LE(c.Painter().GetStats().textureBytes, bytes);
}

// Screens shown one after another within a scene (the decks' backdrops as the carousel turns) leave their
// textures behind for a while; all of them together stay within a bound, the ones used longest ago going
// first.
TEST(DrawingCost, TexturesLeftBehindStayWithinTheirBound) {
  Harness h;
  engine::SdlImages images;
  engine::OffscreenCanvas canvas{images};
  std::vector<engine::Object*> screens;
  LoadTestScene(h, [&screens](engine::Scene& s) {
    for (int i = 0; i < 12; ++i) {
      engine::Panel& p = engine::MakePanel(s.Root(), "Pantalla " + std::to_string(i), RectLayout::Fill(10),
                                           Color::Hex(0x202040 + 0x10 * i), 30);
      p.shadowSize = 8;
      p.GetObject().SetActive(false);
      screens.push_back(&p.GetObject());
    }
  });
  h.GetEngine().render = [&canvas](engine::Scene& s) { canvas.Render(s); };
  for (engine::Object* screen : screens) {
    screen->SetActive(true);
    h.Frames(2);
    screen->SetActive(false);
  }
  EXPECT_LE(canvas.GetPainter().GetStats().textureBytes, 16u << 20) << "twelve screens of 3.5 MB each were shown";
}

// A sheet closed: its textures go some seconds later, and they were held in the middle of the heap (under
// the size that gets a mapping of its own), so the resident size grew by 6 MB over ten deck sheets while
// the textures stayed flat. Once textures go, the heap's free pages go back to the system.
TEST(DrawingCost, TexturesThatGoGiveTheHeapBack) {
  Card c;
  engine::Object& sheet = c.h.GetEngine().ActiveScene()->Root().AddChild("Hoja", RectLayout::Fill(20));
  for (int i = 0; i < 4; ++i) {
    engine::Panel& p = engine::MakePanel(sheet, "Tarjeta " + std::to_string(i), RectLayout::At({0.5f, 0.2f * i + 0.1f}, {580, 220}),
                                         Color::Hex(0x204060 + 0x10 * i), 30);
    p.shadowSize = 12;
  }
  c.h.Frames(2);
  const auto shown = c.Painter().GetStats().textureBytes;
  const auto trims = c.Painter().GetStats().heapTrims;
  sheet.SetActive(false);
  c.h.Frames(200);  // past the frames an unused texture is kept
  ASSERT_LT(c.Painter().GetStats().textureBytes + (1u << 20), shown) << "the sheet's textures went";
  EXPECT_GT(c.Painter().GetStats().heapTrims, trims);
}
