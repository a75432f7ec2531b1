#include "couples/AddMyH.h"

#include <algorithm>

#include "couples/dataHbutton.h"
#include "couples/dataMbutton.h"
#include "engine/core/Object.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-ui/MenuWidgets.h"

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

AddMyH* AddMyH::Find(const engine::Behaviour& asker) {
  engine::Object* o = asker.Find(kObjectName);
  return o ? o->Get<AddMyH>() : nullptr;
}

CoupleGrid AddMyH::Grid() const { return {GetObject().Size(), columnCount, rowM.size}; }

// Both lists are shown from their stored slots, and the play control waits for a name in each. A list
// with names is shown even while the other one is still empty, so that its names can be seen and removed.
void AddMyH::Start() { MostrarPlayersCreados(); }

void AddMyH::SizeContainer(int items) {
  CoupleGrid grid = Grid();
  float half = static_cast<float>(grid.Rows(items)) * grid.CellHeight() / 2;
  GetObject().layout.offsetMin.y = -half;
  GetObject().layout.offsetMax.y = half;
}

engine::Object* AddMyH::MakeRow(bool woman, int index, int r, const std::string& name, const std::string& slotKey) {
  const RowTemplate& row = woman ? rowM : rowH;
  if (!row.make) return nullptr;
  CoupleGrid grid = Grid();
  std::string rowName =
      GetObject().name + " item at (" + std::to_string(index) + "," + std::to_string(r) + ")";
  engine::Object& item = row.make(GetObject(), rowName);
  item.layout = {{0.5f, 0.5f}, {0.5f, 0.5f}, grid.LowerLeft(index, r), grid.UpperRight(index, r), {0.5f, 0.5f}};
  if (woman) {
    if (auto* data = item.Get<dataMbutton>()) {
      data->mDataStri = name;
      data->key = slotKey;
      data->AplicarNombre();
    }
  } else if (auto* data = item.Get<dataHbutton>()) {
    data->hDataStri = name;
    data->key = slotKey;
    data->AplicarNombre();
  }
  return &item;
}

void AddMyH::MostrarPlayersCreados() {
  for (auto& child : GetObject().Children())
    if (child->Get<dataMbutton>() || child->Get<dataHbutton>()) child->Destroy();
  engine::NumberedList women(Prefs(), keys::Women), men(Prefs(), keys::Men);
  // The container holds the longer list; sized by the women's alone, men past their count would fall out.
  SizeContainer(std::max(women.TopSlot(), men.TopSlot()));
  for (bool woman : {true, false}) {
    engine::NumberedList& list = woman ? women : men;
    int r = 0;
    for (int j = 1, top = list.TopSlot(); j <= top; ++j) {
      std::string name = list.Slot(j);
      if (name.empty()) continue;
      if (j % Grid().Columns() == 0) ++r;
      MakeRow(woman, j, r, name, list.SlotKey(j));
    }
  }
  SoloMostrarM();
  SoloMostrarH();
}

void AddMyH::Recount(bool woman) {
  int count = engine::NumberedList(Prefs(), woman ? keys::Women : keys::Men).Recount();
  if (engine::Label* total = woman ? totalM : totalH) total->text = std::to_string(count);
  SetUsable(playButton, Prefs().GetInt(keys::mcount) >= 1 && Prefs().GetInt(keys::hcount) >= 1);
}

void AddMyH::SoloMostrarM() { Recount(true); }
void AddMyH::SoloMostrarH() { Recount(false); }

void AddMyH::Añadir(bool woman) {
  engine::InputField* input = woman ? inputM : inputH;
  // A name of blanks would pair an invisible player: it counts as empty.
  if (!input || Blank(input->text)) return;
  getInfo = input->text;
  engine::NumberedList list(Prefs(), woman ? keys::Women : keys::Men);
  int slot = list.Add(getInfo);
  (woman ? incremtM : incremtH) = slot;
  (woman ? Mkey : HKey) = list.SlotKey(slot);
  SizeContainer(itemCount);
  int r = 0;
  for (int i = 0; i < itemCount; ++i) {
    if (i % Grid().Columns() == 0) ++r;
    MakeRow(woman, i, r, getInfo, list.SlotKey(slot));
  }
  Recount(woman);
  input->SetText("");
}

void AddMyH::AñadirM() { Añadir(true); }
void AddMyH::AñadirH() { Añadir(false); }
