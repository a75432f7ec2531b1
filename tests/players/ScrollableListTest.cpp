/*
 * Builds lists in a bare scene and checks the rows they create on the first frame. The columns
 * share the container's width, the template's aspect gives the cell height, and the container
 * grows to hold its rows, so positions are measured from its centre.
 */
#include <gtest/gtest.h>

#include "players/ScrollableList.h"
#include "tests/support/TestScene.h"

using engine::Object;
using engine::RectLayout;
using engine::Vec2;

TEST(ScrollableList, FillsItsObjectWithRowsOfTheTemplatesAspectCentredOnTheirHeight) {
  Harness h;
  Object* container = nullptr;
  LoadTestScene(h, [&container](engine::Scene& s) {
    container = &s.Root().AddChild("Lista", RectLayout::At({0.5f, 0.5f}, {400, 50}));
    auto& list = container->Add<ScrollableList>();
    list.columnCount = 2;
    list.itemCount = 5;
    list.rowTemplate = {{100, 50}, [](Object& parent, std::string name) -> Object& { return parent.AddChild(name); }};
  });
  h.Frame();
  // 2 columns over 400 units: cells of 200 x 100, in 3 rows, so the list is 300 high about its centre.
  EXPECT_EQ(container->Size(), (Vec2{400, 300}));
  // The middle of the 720 x 1280 canvas: the list grew from 50 to 300 without moving its centre.
  EXPECT_EQ(container->WorldPosition(), (Vec2{360, 640}));
  struct Expected {
    const char* name;
    Vec2 lowerLeft;  // from the list's centre
  };
  // A name holds the item's index from 0 and its row from 1. Item 4 of 2 columns is in column 0 of
  // row 3, so its lower left corner is at x = -200 and y = 150 - 3 * 100 = -150.
  for (const Expected& e :
       {Expected{"Lista item at (0,1)", {-200, 50}}, Expected{"Lista item at (1,1)", {0, 50}},
        Expected{"Lista item at (2,2)", {-200, -50}}, Expected{"Lista item at (4,3)", {-200, -150}}}) {
    Object* row = h.Find(e.name);
    ASSERT_TRUE(row) << e.name;
    Vec2 corners[4];
    row->WorldCorners(corners);
    EXPECT_EQ(corners[0] - Vec2({360, 640}), e.lowerLeft) << e.name;
    EXPECT_EQ(corners[2] - corners[0], (Vec2{200, 100})) << e.name;
  }
  EXPECT_EQ(container->Children().size(), 5u);
}

TEST(ScrollableList, NoRowsWithoutAnItemOrATemplate) {
  Harness h;
  Object* container = nullptr;
  LoadTestScene(h, [&container](engine::Scene& s) {
    container = &s.Root().AddChild("Lista", RectLayout::At({0.5f, 0.5f}, {400, 50}));
    auto& list = container->Add<ScrollableList>();
    list.itemCount = 0;
    // With no items, zero columns must do no harm either.
    list.columnCount = 0;
    list.rowTemplate = {{100, 50}, [](Object& parent, std::string name) -> Object& { return parent.AddChild(name); }};
    // The opposite case: three items are asked for, but no template is set to build them.
    s.Root().AddChild("Otra", RectLayout::At({0.5f, 0.5f}, {400, 50})).Add<ScrollableList>().itemCount = 3;
  });
  h.Frame();
  EXPECT_TRUE(container->Children().empty());
  EXPECT_TRUE(h.Find("Otra")->Children().empty());
}
