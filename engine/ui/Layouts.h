#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  static Padding All(float v) { return {v, v, v, v}; }
};

enum class Align { Start, Center, End };

// Lays its active children out one after another, left to right (a row) or top to bottom (a column).
// Children keep their size along the line; across it they stretch when `stretch` is set. With
// `fitContent` the object grows or shrinks along the line to hold them all.
class LinearLayout : public Behaviour {
 public:
  bool vertical = true;
  float spacing = 16;
  Padding padding;
  Align crossAlign = Align::Center;
  Align mainAlign = Align::Start;
  bool stretch = false;
  bool fitContent = false;

  void Apply();
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

class RowLayout : public LinearLayout {
 public:
  RowLayout() { vertical = false; }
};
class ColumnLayout : public LinearLayout {};

// Cells of a fixed size, row after row from the top left, `columns` to a row.
class GridLayout : public Behaviour {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{16, 16};
  int columns = 3;
  Padding padding;
  bool center = true;       // rows are centred in the width
  bool fitContent = false;  // the object's height follows its rows

  void Apply();
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

// Children round an ellipse about the object's centre, the first at `startAngle` (degrees, 90 = top).
class RingLayout : public Behaviour {
 public:
  Vec2 radius{260, 260};
  float startAngle = 90;
  bool clockwise = true;

  void Apply();
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
  // Where child i of n goes, relative to the centre.
  Vec2 Place(int index, int count) const;
};

}  // namespace engine
