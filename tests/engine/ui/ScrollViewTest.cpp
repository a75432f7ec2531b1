#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestScene.h"

using engine::Object;
using engine::RectLayout;
using engine::Vec2;

namespace {

// A list 1800 units tall in a window 600 tall (so it moves 1200), with a bar and a button on its first row.
struct List {
  std::vector<std::string> clicks;  // outlives the harness, whose button writes to it
  Harness h;
  engine::ScrollView* view = nullptr;
  engine::ScrollBar* bar = nullptr;
  Object* content = nullptr;

  explicit List(bool horizontal = false) {
    LoadTestScene(h, [this, horizontal](engine::Scene& s) {
      Object& viewObj = s.Root().AddChild("View", RectLayout::At({0.5f, 0.5f}, {600, 600}));
      viewObj.Add<engine::Panel>().raycastTarget = true;
      viewObj.Add<engine::Mask>();
      view = &viewObj.Add<engine::ScrollView>();
      view->horizontal = horizontal;
      content = &viewObj.AddChild("Content");
      // Both layouts pin the content to the edge where scrolling starts, stretch it across the
      // window and let it run 1800 units along the scrolled axis: rightwards from the left edge,
      // or downwards from the top.
      content->layout = horizontal ? RectLayout{{0, 0}, {0, 1}, {0, 0}, {1800, 0}, {0, 0.5f}}
                                   : RectLayout{{0, 1}, {1, 1}, {0, -1800}, {0, 0}, {0.5f, 1}};
      // The listener keeps this List's address, so a List must stay where it was built.
      engine::MakeButton(*content, "Row", RectLayout::At({0, 1}, {200, 100}, {150, -80}), "Row")
          .AddListener([this] { clicks.push_back("Row"); });
      view->content = content;
      Object& barObj = s.Root().AddChild("Bar", RectLayout::At({0.5f, 0.5f}, {16, 600}, {320, 0}));
      bar = &barObj.Add<engine::ScrollBar>();
      bar->vertical = !horizontal;
      view->bar = bar;
    });
    h.Frame();
  }
  Vec2 ContentTop() {
    Vec2 corners[4];
    content->WorldCorners(corners);
    return corners[1];
  }
  // Finger down, moved in steps of one frame each, held still, then lifted.
  void Drag(Vec2 from, Vec2 by, int steps, int stillFrames) {
    auto& in = h.GetEngine().GetInput();
    using Kind = engine::PointerEvent::Kind;
    in.pointerEvents.push_back({Kind::Down, from});
    h.Frame();
    for (int i = 1; i <= steps; ++i) {
      // Each position is measured from the start, so the last move lands on the point where the
      // finger lifts. Without the cast, i / steps would be 0 until the last step and the drag
      // would become one jump.
      in.pointerEvents.push_back({Kind::Move, from + by * (static_cast<float>(i) / steps)});
      h.Frame();
    }
    h.Frames(stillFrames);
    in.pointerEvents.push_back({Kind::Up, from + by});
    h.Frame();
  }
};

}  // namespace

TEST(ScrollView, ContentFollowsTheFingerThenGlidesToAStop) {
  List list;
  Vec2 top0 = list.ContentTop();
  EXPECT_NEAR(list.view->Range(), 1200, 1e-3);
  list.Drag({360, 500}, {0, 300}, 30, 0);  // upwards, ten units a frame
  float released = list.view->Value();
  // The frame that lifts the finger already glides a little.
  EXPECT_NEAR(released, 300.0f / 1200, 0.01f) << "the content moved with the finger";
  EXPECT_NEAR(list.ContentTop().y - top0.y, released * 1200, 0.5f);
  EXPECT_TRUE(list.clicks.empty()) << "a drag that starts on a button does not press it";

  list.h.AdvanceReal(1);
  float glided = list.view->Value();
  EXPECT_GT(glided, released + 0.05f) << "a flick glides on";
  list.h.AdvanceReal(4);
  EXPECT_NEAR(list.view->Value(), glided, 0.03f) << "and slows to a stop";
  float settled = list.view->Value();
  list.h.AdvanceReal(1);
  // Equality is exact because a glide must end, not merely become too slow to notice. The check
  // below then shows that it stopped by slowing down, not by reaching the end of the list.
  EXPECT_EQ(list.view->Value(), settled);
  EXPECT_LT(settled, 1.0f);
  EXPECT_EQ(list.bar->value, list.view->Value()) << "the bar shows the position";
  EXPECT_NEAR(list.bar->size, 600.0f / 1800, 1e-3) << "the handle shows the share in view";
}

TEST(ScrollView, AFingerHeldStillBeforeLiftingLeavesNoGlide) {
  List list;
  // Twenty units a frame would leave a clear glide if the speed were not forgotten during the
  // twelve still frames.
  list.Drag({360, 500}, {0, 240}, 12, 12);
  float released = list.view->Value();
  list.h.AdvanceReal(2);
  EXPECT_EQ(list.view->Value(), released);
}

TEST(ScrollView, StopsAtBothEndsAndTapsStillReachTheRows) {
  List list;
  list.Drag({360, 500}, {0, -200}, 10, 0);  // down, past the top
  list.h.AdvanceReal(2);
  EXPECT_EQ(list.view->Value(), 0) << "nothing lies above the top";
  // The two drags cover 1000 of the 1200 units. The glide, starting from 50 units a frame, has to
  // bring the rest, and the value must still stop at 1.
  list.Drag({360, 400}, {0, 500}, 10, 0);
  list.Drag({360, 400}, {0, 500}, 10, 0);
  list.h.AdvanceReal(2);
  EXPECT_EQ(list.view->Value(), 1) << "nor below the bottom";

  list.view->SetValue(0);
  list.h.Frame();
  EXPECT_TRUE(list.h.Tap("Row"));
  EXPECT_EQ(list.clicks, std::vector<std::string>{"Row"});
  // Half the range moves the content up 600 units: the row, at heights 810 to 910 before, now lies
  // at 1410 to 1510, above the window's top edge at 940.
  list.view->SetValue(0.5f);
  list.h.Frame();
  EXPECT_FALSE(list.h.Tap("Row")) << "a row scrolled out of the window cannot be tapped";
  EXPECT_EQ(list.clicks.size(), 1u);
}

TEST(ScrollView, AHorizontalListShowsWhatLiesRightWhenDraggedLeft) {
  List list(true);
  // 300 units of the 1200 give 0.25. The content moves left, so its x is negative while the value
  // grows.
  list.Drag({500, 640}, {-300, 0}, 30, 0);
  EXPECT_NEAR(list.view->Value(), 0.25f, 0.01f);
  EXPECT_NEAR(list.content->transform.position.x, -list.view->Value() * 1200, 0.5f);
}

// The mouse wheel (or a touchpad's two-finger scroll) over a list moves it a step a notch: towards the
// user shows what lies below, away shows what lies above; a sideways list moves right; nothing moves
// when the pointer is elsewhere.
TEST(ScrollView, TheWheelOverAListScrollsIt) {
  List list;
  list.h.Wheel({360, 640}, -3);  // three notches towards the user
  EXPECT_FLOAT_EQ(list.view->Value(), 3 * 80.0f / 1200) << "down by three steps";
  list.h.Wheel({360, 640}, 1);
  EXPECT_FLOAT_EQ(list.view->Value(), 2 * 80.0f / 1200);
  list.h.Wheel({360, 640}, 100);
  EXPECT_EQ(list.view->Value(), 0) << "not past the top";
  list.h.Wheel({40, 100}, -3);
  EXPECT_EQ(list.view->Value(), 0) << "the pointer is not over the list";

  List sideways(true);
  sideways.h.Wheel({360, 640}, -3);
  EXPECT_FLOAT_EQ(sideways.view->Value(), 3 * 80.0f / 1200) << "a sideways list moves to the right";
}
