/*
 * Places an object's active children in a row, a column, a grid or a ring by rewriting their
 * layout rectangles. Where fitContent is set, the object itself is resized first, since the
 * children's positions depend on its size. Positions are worked out anew at each Apply, so
 * children shown, hidden or added since the last one are taken into account.
 */
#include "engine/ui/Layouts.h"

#include <cmath>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace {

std::vector<Object*> ActiveChildren(Object& o) {
  std::vector<Object*> out;
  for (auto& c : o.Children())
    if (c->ActiveSelf() && !c->IsDestroyed()) out.push_back(c.get());
  return out;
}

// Puts a child's rectangle at a box given from the parent's top left corner (x right, y down).
void PlaceFromTopLeft(Object& child, float x, float y, float w, float h) {
  // With both anchors on the top left corner the offsets are plain distances from it. y grows
  // upwards there, so a box 10 down and 50 high runs from -60 to -10.
  child.layout.anchorMin = child.layout.anchorMax = {0, 1};
  child.layout.offsetMin = {x, -y - h};
  child.layout.offsetMax = {x + w, -y};
}

// Changes an object's height (or width) by moving its bottom (or right) edge, whatever its anchors.
void SetHeightFromTop(Object& o, float h) {
  float parentH = o.Parent() ? o.Parent()->Size().y : 0;
  // The height is the anchors' share of the parent plus the difference of the offsets, solved here
  // for the lower one: with anchors 0 and 1, a parent 400 high, an upper offset of 0 and h = 300,
  // it becomes 100.
  o.layout.offsetMin.y = o.layout.offsetMax.y + (o.layout.anchorMax.y - o.layout.anchorMin.y) * parentH - h;
}
void SetWidthFromLeft(Object& o, float w) {
  float parentW = o.Parent() ? o.Parent()->Size().x : 0;
  o.layout.offsetMax.x = o.layout.offsetMin.x - (o.layout.anchorMax.x - o.layout.anchorMin.x) * parentW + w;
}

float AlignOffset(Align a, float space, float size) {
  return a == Align::Start ? 0 : a == Align::Center ? (space - size) / 2 : space - size;
}

}  // namespace

void LinearLayout::Apply() {
  Object& self = GetObject();
  auto children = ActiveChildren(self);
  Vec2 size = self.Size();
  float crossSpace = vertical ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
  float total = 0;
  for (Object* c : children) total += vertical ? c->Size().y : c->Size().x;
  // Gaps lie only between children; the max keeps an empty list from counting minus one gap.
  total += spacing * std::max<int>(0, static_cast<int>(children.size()) - 1);
  if (fitContent) {
    float want = total + (vertical ? padding.top + padding.bottom : padding.left + padding.right);
    // Grow from the top (columns) or the left (rows), keeping the anchors the scene gave.
    if (vertical) SetHeightFromTop(self, want);
    else SetWidthFromLeft(self, want);
    // Read again, as the space along the line follows the new size.
    size = self.Size();
  }
  float mainSpace = vertical ? size.y - padding.top - padding.bottom : size.x - padding.left - padding.right;
  float cursor = AlignOffset(mainAlign, mainSpace, total);
  for (Object* c : children) {
    Vec2 cs = c->Size();
    if (vertical) {
      float w = stretch ? crossSpace : cs.x;
      PlaceFromTopLeft(*c, padding.left + (stretch ? 0 : AlignOffset(crossAlign, crossSpace, w)), padding.top + cursor, w, cs.y);
      cursor += cs.y + spacing;
    } else {
      float h = stretch ? crossSpace : cs.y;
      PlaceFromTopLeft(*c, padding.left + cursor, padding.top + (stretch ? 0 : AlignOffset(crossAlign, crossSpace, h)), cs.x, h);
      cursor += cs.x + spacing;
    }
  }
}

void GridLayout::Apply() {
  Object& self = GetObject();
  auto children = ActiveChildren(self);
  int cols = std::max(1, columns);
  // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
  if (fitContent) {
    SetHeightFromTop(self, padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y);
  }
  float width = self.Size().x - padding.left - padding.right;
  for (std::size_t i = 0; i < children.size(); ++i) {
    int r = static_cast<int>(i) / cols, c = static_cast<int>(i) % cols;
    // The last row may be short and is centred by its own width: of 7 children in 3 columns, 7 - 2
    // * 3 = 1 is left for it.
    int inRow = std::min(cols, static_cast<int>(children.size()) - r * cols);
    float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
    float x0 = padding.left + (center ? (width - rowWidth) / 2 : 0);
    PlaceFromTopLeft(*children[i], x0 + c * (cellSize.x + spacing.x), padding.top + r * (cellSize.y + spacing.y),
                     cellSize.x, cellSize.y);
  }
}

Vec2 RingLayout::Place(int index, int count) const {
  if (count <= 0) return {0, 0};
  // Angles grow counter-clockwise, so clockwise makes the step negative: of 4 children starting at
  // 90 degrees, the second is at 0, on the right.
  float step = 360.0f / count * (clockwise ? -1.0f : 1.0f);
  float a = (startAngle + step * index) * kDegToRad;
  return {std::cos(a) * radius.x, std::sin(a) * radius.y};
}

void RingLayout::Apply() {
  auto children = ActiveChildren(GetObject());
  for (std::size_t i = 0; i < children.size(); ++i) {
    Object& c = *children[i];
    Vec2 size = c.Size();
    Vec2 p = Place(static_cast<int>(i), static_cast<int>(children.size()));
    // The whole layout is replaced, so the size is read beforehand to carry it over.
    c.layout = RectLayout::At({0.5f, 0.5f}, size, p);
  }
}

}  // namespace engine
