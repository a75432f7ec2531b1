#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/window/OffscreenCanvas.h"
#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestScene.h"

using engine::Button;
using engine::Object;
using engine::RectLayout;
using engine::Vec2;

namespace {

// Each station sits in its own part of the canvas, over a full-canvas backdrop button that catches
// whatever passes through.
void BuildStations(engine::Scene& s, std::vector<std::string>& clicks) {
  Object& root = s.Root();
  auto button = [&clicks](Object& parent, const std::string& name, Vec2 at, Vec2 size) -> Button& {
    Button& b = engine::MakeButton(parent, name, RectLayout::At({0, 0}, size, at), name);
    b.AddListener([&clicks, name] { clicks.push_back(name); });
    return b;
  };
  button(root, "Backdrop", {360, 640}, {720, 1280});

  // Overlapping siblings: the later one lies on top.
  button(root, "Under", {150, 1150}, {200, 80});
  button(root, "Over", {200, 1150}, {200, 80});

  // An unusable button still hides the one below it.
  button(root, "Below", {500, 1150}, {200, 80});
  button(root, "Locked", {500, 1150}, {200, 80}).interactable = false;

  // A hidden button takes nothing.
  button(root, "Visible", {150, 1000}, {200, 80});
  button(root, "Hidden", {150, 1000}, {200, 80}).GetObject().SetActive(false);

  // A group that does not block raycasts lets taps through to what lies below.
  button(root, "Behind", {500, 1000}, {200, 80});
  Object& ghost = root.AddChild("Ghost", RectLayout::At({0, 0}, {240, 120}, {500, 1000}));
  ghost.Add<engine::CanvasGroup>().blocksRaycasts = false;
  button(ghost, "GhostButton", {120, 60}, {200, 80});

  // A group that is not interactable makes its buttons unusable, and they still cover what is below.
  button(root, "Thawed", {150, 850}, {200, 80});
  Object& frozen = root.AddChild("FrozenGroup", RectLayout::At({0, 0}, {240, 120}, {150, 850}));
  frozen.Add<engine::CanvasGroup>().interactable = false;
  button(frozen, "Frozen", {120, 60}, {200, 80});

  // A masked child reaches out of its mask to the right: only its inside part takes taps.
  button(root, "BesideMask", {600, 850}, {160, 80});
  Object& viewport = root.AddChild("Viewport", RectLayout::At({0, 0}, {200, 100}, {400, 850}));
  viewport.Add<engine::Mask>();
  engine::MakePanel(viewport, "ViewportBack", RectLayout::Fill(), {0, 0, 0, 0.3f}, 0);
  button(viewport, "Spill", {250, 50}, {300, 80});  // from x 300 to 600 on the canvas: half outside

  // A raycast-target panel over a button shields it.
  button(root, "Covered", {150, 700}, {200, 80});
  engine::MakeCard(root, "Card", RectLayout::At({0, 0}, {220, 100}, {150, 700}));

  // A turned button is hit inside its turned shape, not its upright bounding box.
  button(root, "Tilted", {500, 650}, {200, 200}).GetObject().transform.rotation = 45;

  // A tap on a button's label reaches the button.
  button(root, "Labelled", {360, 450}, {400, 100});
}

struct TapCase {
  const char* what;
  Vec2 at;
  const char* hit;      // object under the tap; "" for none
  const char* clicked;  // listener that runs; "" for none
};

class Taps : public ::testing::TestWithParam<TapCase> {};

}  // namespace

TEST_P(Taps, ReachTheTopMostUsableControl) {
  const TapCase& c = GetParam();
  std::vector<std::string> clicks;  // outlives the harness, whose buttons write to it
  Harness h;
  engine::Scene& s = LoadTestScene(h, [&clicks](engine::Scene& s) { BuildStations(s, clicks); });
  h.Frame();
  Object* hit = engine::EventSystem::HitTest(s, c.at);
  EXPECT_EQ(hit ? hit->name : std::string(), c.hit) << c.what;
  h.TapAt(c.at);
  std::vector<std::string> want;
  if (*c.clicked) want.push_back(c.clicked);
  EXPECT_EQ(clicks, want) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Stations, Taps,
    ::testing::Values(
        //       what                                      at            hit            clicked
        TapCase{"the later sibling lies on top", {230, 1150}, "Over", "Over"},
        TapCase{"the earlier sibling where it shows", {70, 1150}, "Under", "Under"},
        TapCase{"an unusable button hides the one below", {500, 1150}, "Locked", ""},
        TapCase{"a hidden button takes nothing", {150, 1000}, "Visible", "Visible"},
        TapCase{"a group that does not block lets taps through", {500, 1000}, "Behind", "Behind"},
        TapCase{"a group that is not interactable keeps its cover", {150, 850}, "Frozen", ""},
        TapCase{"a masked child inside its mask", {450, 850}, "Spill", "Spill"},
        TapCase{"a masked child outside its mask", {560, 850}, "BesideMask", "BesideMask"},
        TapCase{"a raycast-target panel shields a button", {150, 700}, "Card", ""},
        TapCase{"a turned button at its centre", {500, 650}, "Tilted", "Tilted"},
        TapCase{"a turned button's upright corner misses it", {410, 740}, "Backdrop", "Backdrop"},
        TapCase{"a button's label lets the tap reach it", {360, 450}, "Labelled", "Labelled"},
        TapCase{"the letterbox bar on the left", {-20, 640}, "", ""},
        TapCase{"the letterbox bar on the right", {745, 640}, "", ""},
        TapCase{"the bar below the canvas", {360, -15}, "", ""}));

TEST(Taps, ALetterboxBarOfAWideScreenReachesNothing) {
  std::vector<std::string> clicks;
  Harness h;
  engine::Scene& s = LoadTestScene(h, [&clicks](engine::Scene& s) { BuildStations(s, clicks); });
  // A landscape screen leaves wide bars left and right of the portrait canvas.
  engine::SdlImages images;
  engine::OffscreenCanvas wide(images, 1920, 1080);
  wide.Render(s);
  engine::Painter& p = wide.GetPainter();
  Vec2 inBar = p.PixelToCanvas({100, 540}), onCanvas = p.PixelToCanvas({960, 540});
  EXPECT_EQ(engine::EventSystem::HitTest(s, inBar), nullptr);
  ASSERT_NE(engine::EventSystem::HitTest(s, onCanvas), nullptr);
  h.TapAt(inBar);
  EXPECT_TRUE(clicks.empty());
  h.TapAt(onCanvas);
  EXPECT_EQ(clicks, std::vector<std::string>{"Backdrop"});
}

TEST(Taps, ClickOnlyWhenPressedAndReleasedOnTheSameUsableButton) {
  std::vector<std::string> clicks;
  Harness h;
  engine::Scene& s = LoadTestScene(h, [&clicks](engine::Scene& s) { BuildStations(s, clicks); });
  auto& in = h.GetEngine().GetInput();
  auto* labelled = s.Find("Labelled")->Get<Button>();
  using Kind = engine::PointerEvent::Kind;

  in.pointerEvents.push_back({Kind::Down, {360, 450}});
  h.Frame();
  EXPECT_TRUE(labelled->Pressed()) << "a held button shows pressed";
  in.pointerEvents.push_back({Kind::Up, {650, 300}});  // released over the backdrop
  h.Frame();
  EXPECT_FALSE(labelled->Pressed());
  EXPECT_TRUE(clicks.empty()) << "sliding off a button cancels its tap";

  in.pointerEvents.push_back({Kind::Down, {360, 450}});
  h.Frame();
  labelled->interactable = false;
  in.pointerEvents.push_back({Kind::Up, {360, 450}});
  h.Frame();
  EXPECT_TRUE(clicks.empty()) << "a button made unusable while held takes no tap";

  labelled->interactable = true;
  in.pointerEvents.push_back({Kind::Down, {360, 450}});
  h.Frame();
  s.Find("Labelled")->Destroy();
  h.Frame();
  in.pointerEvents.push_back({Kind::Up, {360, 450}});
  h.Frame();
  EXPECT_TRUE(clicks.empty()) << "the tap of a destroyed button goes nowhere";
}
