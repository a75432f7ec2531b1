/*
 * When it starts, gives its object the height of the whole grid and places the template's rows in
 * it by offsets from the centre.
 */
#include "players/ScrollableList.h"

#include "engine/core/Object.h"

void ScrollableList::Start() {
  engine::Object& container = GetObject();
  RowGrid grid{container.Size().x, columnCount, rowTemplate.size};
  float cw = grid.CellWidth(), ch = grid.CellHeight();
  if (!rowTemplate.make || itemCount <= 0 || ch <= 0) return;
  float height = static_cast<float>(grid.Rows(itemCount)) * ch;
  container.layout.anchorMin.y = container.layout.anchorMax.y = 0.5f;
  container.layout.offsetMin.y = -height / 2;
  container.layout.offsetMax.y = height / 2;
  float w = container.Size().x, h = container.Size().y;
  int row = 0;
  for (int k = 0; k < itemCount; ++k) {
    // The row number counts from 1, as k = 0 already raises it. With 3 columns, k = 4 is in column
    // 1 of row 2, so its lower edge lies two cell heights below the top.
    if (k % grid.Columns() == 0) ++row;
    std::string name = container.name + " item at (" + std::to_string(k) + "," + std::to_string(row) + ")";
    engine::Object& item = rowTemplate.make(container, name);
    engine::Vec2 lowerLeft{cw * static_cast<float>(k % grid.Columns()) - w / 2, h / 2 - ch * static_cast<float>(row)};
    item.layout = {{0.5f, 0.5f}, {0.5f, 0.5f}, lowerLeft, lowerLeft + engine::Vec2{cw, ch}, {0.5f, 0.5f}};
  }
}
