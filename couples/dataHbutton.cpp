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
  // Through the list: its count is bounded before it is lowered.
  engine::NumberedList(Prefs(), keys::Men).Delete(key);
  if (AddMyH* editor = AddMyH::Find(*this)) editor->SoloMostrarH();
  GetObject().Destroy();
}
