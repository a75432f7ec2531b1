#include "players/AddVdata.h"

#include "engine/core/Object.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "players/AddVoR.h"

void AddVdata::AplicarNombre() {
  if (verdaUI) verdaUI->text = vDataStri;
}

void AddVdata::EliminarVerdad() {
  engine::NumberedList(Prefs(), keys::OwnTruths).Delete(slotKey);
  engine::Object* o = Find("Content Ui Retos");
  AddVoR* editor = o ? o->Get<AddVoR>() : nullptr;
  GetObject().Destroy();
  if (!editor) return;
  editor->SoloMostrarVerdades();
  // The rows below close up, as when the list is shown again.
  editor->MostrarLista(VoR::Verdad);
}
