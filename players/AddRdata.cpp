/*
 * Fills one dare row with its text and deletes its entry; the editor is looked up before the row
 * is destroyed, then recounts and rebuilds its rows.
 */
#include "players/AddRdata.h"

#include "engine/core/Object.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "players/AddVoR.h"

void AddRdata::AplicarNombre() {
  if (retoUI) retoUI->text = rDataStri;
}

void AddRdata::EliminarReto() {
  engine::NumberedList(Prefs(), keys::OwnDares).Delete(slotKey);
  engine::Object* o = Find("Content Ui Retos");
  AddVoR* editor = o ? o->Get<AddVoR>() : nullptr;
  GetObject().Destroy();
  if (!editor) return;
  editor->SoloMostrarRetos();
  editor->MostrarLista(VoR::Reto);
}
