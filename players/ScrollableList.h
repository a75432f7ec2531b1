#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}  // namespace engine

// The template of a grid's rows: its size gives a row's aspect, `make` builds one row under a parent.
struct RowTemplate {
  engine::Vec2 size{1, 1};
  std::function<engine::Object&(engine::Object& parent, std::string name)> make;
};

// The grid rule of the roster and of ScrollableList: `columns` cells across the container's width, each
// of the template's aspect, filled row by row from the top left.
struct RowGrid {
  float width = 0;  // the container's
  int columns = 1;
  engine::Vec2 templateSize{1, 1};

  int Columns() const { return columns > 0 ? columns : 1; }
  float CellWidth() const { return width / static_cast<float>(Columns()); }
  float CellHeight() const { return templateSize.x > 0 ? CellWidth() / templateSize.x * templateSize.y : 0; }
  int Rows(int count) const { return count > 0 ? (count + Columns() - 1) / Columns() : 0; }
  // The centre of the cell of 0-based index i, from the container's top centre. It is the container's
  // centre + (0, H / 2) away, so it stays right while the container grows downwards.
  engine::Vec2 FromTop(int i) const {
    return {CellWidth() * static_cast<float>(i % Columns()) + CellWidth() / 2 - width / 2,
            -CellHeight() * static_cast<float>(i / Columns()) - CellHeight() / 2};
  }
};

// Fills its own object with `itemCount` rows made from its template when it starts, `columnCount` to a
// row, and centres the object on the rows' height.
class ScrollableList : public engine::Behaviour {
 public:
  RowTemplate rowTemplate;
  int columnCount = 1;
  int itemCount = 1;

  void Start() override;
};
