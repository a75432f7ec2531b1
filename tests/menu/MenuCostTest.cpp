#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/render/Painter.h"
#include "players/OwnDeckPanel.h"
#include "tests/menu/MenuTestSupport.h"

namespace {

constexpr std::size_t kMiB = 1u << 20;

Harness::Options Drawn() {
  Harness::Options o;
  o.render = true;
  return o;
}

}  // namespace

// The sheet's header fades in from white to the deck's colour, a new look at every frame: the textures
// of those looks must go as the fade goes on (they were kept for three seconds, 17 MB of them), and ten
// openings must leave the textures where the first left them.
TEST(MenuMemory, TenOpeningsOfTheDeckSheetKeepTheTexturesFlat) {
  Harness h(Drawn());
  LoadMenu(h);
  OpenModeSelection(h);
  CentreCard(h, "Carta divertido");
  std::vector<std::size_t> open, closed;
  for (int i = 0; i < 10; ++i) {
    closed.push_back(h.Painter().GetStats().textureBytes);
    ASSERT_TRUE(h.Tap("Carta divertido")) << i;
    h.AdvanceGame(1);
    open.push_back(h.Painter().GetStats().textureBytes);
    ASSERT_TRUE(h.Tap("Cerrar Hoja")) << i;
    h.AdvanceGame(1);
  }
  // What the sheet shows: the deck's backdrop (3.5 MiB), the sheet, its header and a few texts.
  EXPECT_LE(open[0] - closed[0], 8 * kMiB);
  for (int i = 1; i < 10; ++i) {
    EXPECT_LE(open[i], open[0] + kMiB) << "opening " << i + 1;
    EXPECT_LE(closed[i], closed[1] + kMiB) << "opening " << i + 1;
  }
}

// Each return to the menu is a new scene: what the scene before showed is dropped, whatever address the
// new scene takes, and the menu's textures are the same after the tenth return as after the first.
TEST(MenuMemory, TenReturnsToTheMenuKeepTheTexturesFlat) {
  Harness h(Drawn());
  LoadMenu(h);
  h.AdvanceGame(1);
  std::vector<std::size_t> bytes, textures;
  for (int i = 0; i < 10; ++i) {
    h.Load(scene::Game);
    h.Frames(2);
    EXPECT_LT(h.Painter().GetStats().textureBytes, kMiB) << "the stand-in game shows next to nothing";
    LoadMenu(h);
    h.AdvanceGame(1);
    bytes.push_back(h.Painter().GetStats().textureBytes);
    textures.push_back(h.Painter().GetStats().textures);
  }
  for (int i = 1; i < 10; ++i) {
    EXPECT_LE(bytes[i], bytes[0] + kMiB) << "return " << i + 1;
    EXPECT_LE(textures[i], textures[0]) << "return " << i + 1;
  }
}

// An editor open over the menu: the veil dims the menu's sparkles and pulses, which hold still, and with
// nothing typed nothing is drawn.
TEST(MenuIdle, NothingIsDrawnBehindAnOpenEditor) {
  Harness h(Drawn());
  LoadMenu(h);
  h.AdvanceGame(1);
  h.Find(kOwnDeckPanel)->SetActive(true);
  h.AdvanceGame(4);  // the opening, and the menu's one-time coach mark behind it
  auto drawn = h.Painter().GetStats().framesDrawn;
  h.AdvanceReal(6);
  EXPECT_EQ(h.Painter().GetStats().framesDrawn, drawn);
  // Closed again, the menu moves on.
  h.Find(kOwnDeckPanel)->SetActive(false);
  h.AdvanceReal(1);
  EXPECT_GT(h.Painter().GetStats().framesDrawn, drawn + 5);
}

// The carousel glides to the nearest card and its cards grow or shrink at every frame, between the
// sparkles' steps: it asks for each frame until all have landed, and then only the sparkles ask.
TEST(MenuIdle, TheCarouselAsksForEveryFrameOfItsGlideOnly) {
  Harness h;
  LoadMenu(h);
  OpenModeSelection(h);
  h.AdvanceReal(4);
  ASSERT_GT(h.GetEngine().IdleFor(), 0) << "the carousel has settled";
  auto* bar = h.Get<engine::ScrollBar>("Barra Carrusel");
  bar->SetValue(bar->value + 0.03f);  // off its card, not past half way to the next
  for (int i = 0; i < 5; ++i) {
    h.Frame();
    EXPECT_EQ(h.GetEngine().IdleFor(), 0) << "frame " << i;
  }
  h.AdvanceReal(4);
  EXPECT_GT(h.GetEngine().IdleFor(), 0);
}

// The title fades out to nothing when the carousel shows, and stays active: Play's pulse under it stepped
// 30 times a second unseen, each step a frame walked and compared for nothing.
TEST(MenuIdle, PlaysPulseHoldsStillWhileTheCarouselShows) {
  Harness h;
  LoadMenu(h);
  OpenModeSelection(h);
  h.AdvanceReal(1);
  engine::Object* play = h.Find("Boton Jugar");
  const float scale = play->transform.scale.x;
  h.AdvanceReal(0.5);
  EXPECT_EQ(play->transform.scale.x, scale);
}
