#include "players/AddVoR.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game-state/Keys.h"
#include "game-state/OwnEntries.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/TraductorMult.h"
#include "players/AddRdata.h"
#include "players/AddVdata.h"

namespace {

// A text of blanks would be an entry that shows nothing: it is stored as the empty text, a free slot.
std::string Typed(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos ? std::string() : text;
}

int Count(engine::PreferenceStore& prefs, VoR kind) {
  return prefs.GetInt(kind == VoR::Verdad ? keys::verdacount : keys::retocount);
}

}  // namespace

// Añadir asks for the columns without looking at the container first, so a missing container has
// to give a grid of width 0 here.
RowGrid AddVoR::Grid(VoR kind) const {
  engine::Object* container = Container(kind);
  return {container ? container->Size().x : 0, columnCount, verdadTemplate.size};
}

void AddVoR::SizeContainer(VoR kind, int rows) {
  engine::Object* container = Container(kind);
  if (!container) return;
  float height = static_cast<float>(rows) * Grid(kind).CellHeight();
  // Grown from its top edge down, so that the rows placed from the top keep their cells.
  engine::RectLayout& l = container->layout;
  float parentHeight = container->Parent() ? container->Parent()->Size().y : engine::Scene::kCanvasHeight;
  // The height is the anchors' share of the parent plus offsetMax.y − offsetMin.y, solved here for
  // offsetMin.y. Three rows of 80 need 240: with both anchors at the top and offsetMax.y 0 that
  // gives −240; with anchors 0 to 1 in a parent of 600 it gives 360.
  l.offsetMin.y = l.offsetMax.y + (l.anchorMax.y - l.anchorMin.y) * parentHeight - height;
}

// The grid rule: column `column` and row `row` (from 1) of cells cw wide and ch high have their lower
// left corner at (cw × column − W / 2, H / 2 − ch × row) from the container's centre, which is
// (cw × column − W / 2, −ch × row) from its top centre, where the rows are anchored.
void AddVoR::CrearFila(VoR kind, int slot, int column, int row, const std::string& text) {
  engine::Object* container = Container(kind);
  const RowTemplate& tpl = kind == VoR::Verdad ? verdadTemplate : retoTemplate;
  if (!container || !tpl.make) return;
  RowGrid grid = Grid(kind);
  float cw = grid.CellWidth(), ch = grid.CellHeight(), w = grid.width;
  std::string name = container->name + " item at (" + std::to_string(slot) + "," + std::to_string(row) + ")";
  engine::Object& item = tpl.make(*container, name);
  // In a container 600 wide with cells of 600 × 80, column 0 of row 2 runs from (−300, −160) to
  // (300, −80).
  engine::Vec2 lowerLeft{cw * static_cast<float>(column) - w / 2, -ch * static_cast<float>(row)};
  item.layout = {{0.5f, 1}, {0.5f, 1}, lowerLeft, lowerLeft + engine::Vec2{cw, ch}, {0.5f, 0.5f}};
  std::string key = engine::NumberedList(Prefs(), OwnListKeys(kind)).SlotKey(slot);
  if (kind == VoR::Verdad) {
    if (auto* data = item.Get<AddVdata>()) {
      data->vDataStri = text;
      data->slotKey = key;
      data->AplicarNombre();
    }
  } else if (auto* data = item.Get<AddRdata>()) {
    data->rDataStri = text;
    data->slotKey = key;
    data->AplicarNombre();
  }
}

void AddVoR::MostrarLista(VoR kind) {
  engine::Object* container = Container(kind);
  if (!container) return;
  for (auto& child : container->Children()) child->Destroy();
  engine::NumberedList list(Prefs(), OwnListKeys(kind));
  int columns = Grid(kind).Columns(), row = 0;
  for (int n = 1, top = list.TopSlot(); n <= top; ++n) {
    std::string text = own::EntryText(list.Slot(n));
    if (text.empty()) continue;
    if (n % columns == 0) ++row;
    CrearFila(kind, n, n % columns, row, text);
  }
  (kind == VoR::Verdad ? rowsVerdad_ : rowsReto_) = row;
  SizeContainer(kind, row);
  Recontar(kind);
}

void AddVoR::MostrarPlayersCreados() {
  own::AdoptQuickEntries(Prefs());
  MostrarLista(VoR::Verdad);
  MostrarLista(VoR::Reto);
}

int AddVoR::Añadir(VoR kind, const std::string& text) {
  engine::NumberedList list(Prefs(), OwnListKeys(kind));
  if (list.Recount() >= kOwnListCapacity) {
    MostrarControles();
    return 0;
  }
  int slot = list.Add(text);
  (kind == VoR::Verdad ? incremtVerdad : incremtReto) = slot;
  (kind == VoR::Verdad ? verdakey : retoKey) = list.SlotKey(slot);
  // An empty text is a free slot at once: it has no row.
  if (!text.empty()) {
    // A reference to the kept row number, so the new entry goes below the rows shown without a
    // rebuild: after three rows of one column it takes row 4. The next MostrarLista puts it in
    // slot order.
    int& rows = kind == VoR::Verdad ? rowsVerdad_ : rowsReto_;
    int columns = Grid(kind).Columns();
    for (int k = 0; k < std::max(1, itemCount); ++k) {
      if (k % columns == 0) ++rows;
      CrearFila(kind, slot, k % columns, rows, text);
    }
    SizeContainer(kind, rows);
    if (auto* scroll = kind == VoR::Verdad ? scrollVerdades : scrollRetos) scroll->SetValue(1);  // the new row
  }
  Recontar(kind);
  return slot;
}

void AddVoR::AñadirDe(VoR kind, engine::InputField* field) {
  if (!field) return;
  std::string typed = Typed(field->text);
  // A full list takes nothing: what was typed stays in the field, and the hint says the list is full.
  if (Añadir(kind, typed) == 0 && !typed.empty()) {
    if (playHint) playHint->text = Translated(*this, "own.hint.full");
    return;
  }
  field->SetText("");
}

void AddVoR::AñadirVerdad() { AñadirDe(VoR::Verdad, inputVerdad); }
void AddVoR::AñadirRetos() { AñadirDe(VoR::Reto, inputReto); }

void AddVoR::Recontar(VoR kind) {
  // The recount has to come before MostrarControles, which takes no count from here but reads both
  // counters from the store.
  int count = engine::NumberedList(Prefs(), OwnListKeys(kind)).Recount();
  if (engine::Label* total = kind == VoR::Verdad ? totalVerdades : totalRetos) total->text = std::to_string(count);
  MostrarControles();
}

void AddVoR::SoloMostrarVerdades() { Recontar(VoR::Verdad); }
void AddVoR::SoloMostrarRetos() { Recontar(VoR::Reto); }

void AddVoR::MostrarControles() {
  int verdades = Count(Prefs(), VoR::Verdad), retos = Count(Prefs(), VoR::Reto);
  SetUsable(playButton, verdades > 1 && retos > 1);
  SetUsable(addVerdadButton, verdades < kOwnListCapacity);
  SetUsable(addRetoButton, retos < kOwnListCapacity);
  if (emptyVerdades) emptyVerdades->SetActive(verdades == 0);
  if (emptyRetos) emptyRetos->SetActive(retos == 0);
  if (playHint) {
    // Full is tested first, so a list at its capacity shows that hint even when play is usable.
    const char* key = verdades >= kOwnListCapacity || retos >= kOwnListCapacity ? "own.hint.full"
                      : verdades > 1 && retos > 1                               ? "own.hint.ready"
                                                                                : "own.hint.more";
    playHint->text = Translated(*this, key);
  }
}

int AñadirPropio(engine::Scene& scene, VoR kind, const std::string& text) {
  engine::Object* o = scene.Find("Content Ui Retos");
  if (auto* editor = o ? o->Get<AddVoR>() : nullptr) return editor->Añadir(kind, text);
  engine::NumberedList list(scene.GetEngine().Prefs(), OwnListKeys(kind));
  if (list.Recount() >= kOwnListCapacity) return 0;
  return list.Add(text);
}
