/*
 * Checks where the layouts put the children of a box. Each case fills the box with children of
 * given sizes, hides the third, adds a layout through its arrange function and runs one frame. The
 * canvas rectangles of the shown children are then compared in order with the expected ones, and
 * the box's own height with the case's box. Canvas y grows upwards, so a column going down has
 * falling y values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Layouts.h"
#include "tests/support/TestEngine.h"

using engine::Object;
using engine::Rect;
using engine::RectLayout;
using engine::Vec2;

namespace {

// Where an upright object lies on the canvas.
Rect CanvasRect(const Object& o) {
  // Corner 0 is the lower left and corner 2 the upper right, so their difference is the size. That
  // holds only while the object is not turned.
  Vec2 c[4];
  o.WorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// A 400 × 600 box from (100, 200) to (500, 800), with children of the given sizes; the third child is
// hidden and must be left out.
struct LayoutCase {
  const char* what;
  std::function<void(Object&)> arrange;  // adds and sets the layout
  std::vector<Vec2> sizes;
  // One entry fewer than sizes when there are three or more children, because the hidden one has
  // no rectangle here.
  std::vector<Rect> expected;  // canvas rectangles of the shown children, in order
  // Stays at the starting box unless the layout resizes it. Only y and h are compared.
  Rect box{100, 200, 400, 600};
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

TEST_P(Layouts, PlaceTheirShownChildren) {
  const LayoutCase& c = GetParam();
  TestEngine t;
  Object* box = nullptr;
  t.Register(0, [&](engine::Scene& s) {
    // Both anchors are at the root's lower left corner, so the offsets are plain canvas
    // coordinates.
    box = &s.Root().AddChild("Box", RectLayout{{0, 0}, {0, 0}, {100, 200}, {500, 800}});
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      Object& child = box->AddChild("Child" + std::to_string(i), RectLayout::At({0.5f, 0.5f}, c.sizes[i]));
      // Its size still stands in the case, so a layout that counted it would shift the children
      // after it.
      if (i == 2) child.SetActive(false);
    }
    c.arrange(*box);
  });
  t.Load(0);
  t.Frames(1);
  std::vector<Rect> got;
  for (auto& child : box->Children())
    if (child->ActiveSelf()) got.push_back(CanvasRect(*child));
  // Must stop the test on a mismatch, since the loop below uses the same index for both lists.
  ASSERT_EQ(got.size(), c.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, c.expected[i].x, 0.01f) << "child " << i;
    EXPECT_NEAR(got[i].y, c.expected[i].y, 0.01f) << "child " << i;
    EXPECT_NEAR(got[i].w, c.expected[i].w, 0.01f) << "child " << i;
    EXPECT_NEAR(got[i].h, c.expected[i].h, 0.01f) << "child " << i;
  }
  Rect b = CanvasRect(*box);
  EXPECT_NEAR(b.y, c.box.y, 0.01f) << "the box's own rectangle";
  EXPECT_NEAR(b.h, c.box.h, 0.01f) << "the box's own rectangle";
}

// In the ring case the box's centre is (300, 500) and four children are shown, a quarter turn
// apart. The first centre lies 200 above, at (300, 700), so its 40 × 40 rectangle starts at (280,
// 680). The next lies 150 to the right, at (450, 500), and starts at (430, 480).
INSTANTIATE_TEST_SUITE_P(
    Kinds, Layouts,
    ::testing::Values(
        //        what, arrange, child sizes, expected canvas rectangles {x, y, w, h}, box
        LayoutCase{"a column from the top, spaced and padded",
                   [](Object& o) {
                     // The top is 800 - 20 = 780, so the first child starts at y 780 - 50 = 730.
                     // After a gap of 10 the second is at 720 - 60 = 660. The hidden child takes
                     // neither height nor gap, so the last is at 650 - 40 = 610.
                     auto& l = o.Add<engine::ColumnLayout>();
                     l.spacing = 10;
                     l.padding = {30, 0, 20, 0};
                     l.crossAlign = engine::Align::Start;
                   },
                   {{100, 50}, {200, 60}, {999, 999}, {80, 40}},
                   {{130, 730, 100, 50}, {130, 660, 200, 60}, {130, 610, 80, 40}}},
        LayoutCase{"a centred column that stretches across",
                   [](Object& o) {
                     // The two children are 200 high together and centred on y 500, so they fill
                     // 400 to 600. Stretching replaces their width of 100 by 400 - 2 × 10 = 380.
                     auto& l = o.Add<engine::ColumnLayout>();
                     l.spacing = 0;
                     l.padding = engine::Padding::All(10);
                     l.mainAlign = engine::Align::Center;
                     l.stretch = true;
                   },
                   {{100, 100}, {100, 100}, {1, 1}},
                   {{110, 500, 380, 100}, {110, 400, 380, 100}}},
        LayoutCase{"a row from the left, centred across",
                   [](Object& o) { o.Add<engine::RowLayout>().spacing = 20; },
                   {{100, 50}, {50, 100}, {5, 5}, {60, 60}},
                   {{100, 475, 100, 50}, {220, 450, 50, 100}, {290, 470, 60, 60}}},
        LayoutCase{"a row aligned to the right end",
                   [](Object& o) {
                     // The children are 150 wide together, so they start at 500 - 150 = 350.
                     // Across a row, End means the bottom edge, y 200.
                     auto& l = o.Add<engine::RowLayout>();
                     l.spacing = 0;
                     l.mainAlign = engine::Align::End;
                     l.crossAlign = engine::Align::End;
                   },
                   {{100, 50}, {50, 100}},
                   {{350, 200, 100, 50}, {450, 200, 50, 100}}},
        LayoutCase{"a column that fits its content grows down from its top",
                   [](Object& o) {
                     // The content needs 5 + 100 + 10 + 50 + 5 = 170. The top stays at 800, so the
                     // box's lower edge moves from 200 up to 630.
                     auto& l = o.Add<engine::ColumnLayout>();
                     l.spacing = 10;
                     l.padding = {0, 0, 5, 5};
                     l.fitContent = true;
                   },
                   {{100, 100}, {100, 50}, {1, 1}},
                   {{250, 695, 100, 100}, {250, 635, 100, 50}},
                   {100, 630, 400, 170}},
        LayoutCase{"a grid centres its last, shorter row",
                   [](Object& o) {
                     // Five cells are shown. A full row is 3 × 100 + 2 × 10 = 320 wide and starts
                     // at 100 + 40 = 140, while the last row of two is 210 wide and starts at 100
                     // + 95 = 195.
                     auto& g = o.Add<engine::GridLayout>();
                     g.cellSize = {100, 80};
                     g.spacing = {10, 20};
                     g.columns = 3;
                   },
                   {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
                   {{140, 720, 100, 80}, {250, 720, 100, 80}, {360, 720, 100, 80}, {195, 620, 100, 80},
                    {305, 620, 100, 80}}},
        LayoutCase{"a ring starts at the top and goes clockwise",
                   [](Object& o) { o.Add<engine::RingLayout>().radius = {150, 200}; },
                   {{40, 40}, {40, 40}, {40, 40}, {40, 40}, {40, 40}},
                   {{280, 680, 40, 40}, {430, 480, 40, 40}, {280, 280, 40, 40}, {130, 480, 40, 40}}}));
