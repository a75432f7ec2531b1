/*
 * Puts the row's name on its label, and removes the woman by lowering the stored count and
 * deleting her key before SoloMostrarM or Recount runs.
 */
#include "couples/dataMbutton.h"

#include "couples/AddMyH.h"
#include "engine/core/Object.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"

void dataMbutton::AplicarNombre() {
  if (MUI) MUI->text = mDataStri;
}

void dataMbutton::EliminarM() {
  Prefs().SetInt(keys::mcount, Prefs().GetInt(keys::mcount) - 1);
  Prefs().DeleteKey(key);
  if (AddMyH* editor = AddMyH::Find(*this)) editor->SoloMostrarM();
  else engine::NumberedList(Prefs(), keys::Women).Recount();
  GetObject().Destroy();
}
