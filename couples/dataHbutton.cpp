/*
 * Puts the row's name on its label, and removes the man by lowering the stored count and deleting
 * his key before SoloMostrarH or Recount runs.
 */
#include "couples/dataHbutton.h"

#include "couples/AddMyH.h"
#include "engine/core/Object.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"

void dataHbutton::AplicarNombre() {
  if (HUI) HUI->text = hDataStri;
}

void dataHbutton::EliminarH() {
  Prefs().SetInt(keys::hcount, Prefs().GetInt(keys::hcount) - 1);
  Prefs().DeleteKey(key);
  if (AddMyH* editor = AddMyH::Find(*this)) editor->SoloMostrarH();
  else engine::NumberedList(Prefs(), keys::Men).Recount();
  GetObject().Destroy();
}
