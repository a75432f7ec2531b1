#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "players/ScrollableList.h"

namespace engine {
class Button;
class InputField;
class Label;
class Object;
}  // namespace engine

// The grid rule of the couple list editor: `columns` cells across the container's width, each of the
// women's row template's aspect. Offsets are from the container's centre; row r counts from 1 at the top.
struct CoupleGrid {
  engine::Vec2 container;  // the container's size
  int columns = 1;
  engine::Vec2 templateSize{1, 1};

  int Columns() const { return columns > 0 ? columns : 1; }
  float CellWidth() const { return container.x / static_cast<float>(Columns()); }
  float CellHeight() const { return templateSize.x > 0 ? CellWidth() * templateSize.y / templateSize.x : 0; }
  int Rows(int items) const { return items > 0 ? (items + Columns() - 1) / Columns() : 0; }
  // Lower-left and upper-right offsets of item `index` in grid row r.
  engine::Vec2 LowerLeft(int index, int r) const {
    return {CellWidth() * static_cast<float>(index % Columns()) - container.x / 2,
            container.y / 2 - CellHeight() * static_cast<float>(r)};
  }
  engine::Vec2 UpperRight(int index, int r) const { return LowerLeft(index, r) + engine::Vec2{CellWidth(), CellHeight()}; }
};

// The couple list editor, on "Content Ui Parejas", which also holds its rows: one row per stored woman
// and man, an input and an add action per list, the entry counts, and a play control usable once each
// list holds a name. It keeps the counters that the couples round reads.
class AddMyH : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "Content Ui Parejas";

  engine::InputField* inputM = nullptr;
  engine::InputField* inputH = nullptr;
  int incremtM = 0, incremtH = 0;  // the slot of the last added name
  std::string Mkey, HKey;
  std::string getInfo;
  RowTemplate rowM, rowH;  // a woman's row, a man's row
  int itemCount = 1;
  int columnCount = 1;
  engine::Label* totalM = nullptr;
  engine::Label* totalH = nullptr;
  engine::Button* playButton = nullptr;

  void Start() override;

  void AñadirM();
  void AñadirH();
  void MostrarPlayersCreados();
  void SoloMostrarM();
  void SoloMostrarH();

  // The editor on "Content Ui Parejas" of the asker's scene, or null.
  static AddMyH* Find(const engine::Behaviour& asker);

 private:
  void Añadir(bool woman);
  void Recount(bool woman);
  void SizeContainer(int items);
  engine::Object* MakeRow(bool woman, int index, int r, const std::string& name, const std::string& slotKey);
  CoupleGrid Grid() const;
};
