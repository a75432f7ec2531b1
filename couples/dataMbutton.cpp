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
  // Through the list: its count is bounded before it is lowered.
  engine::NumberedList(Prefs(), keys::Women).Delete(key);
  if (AddMyH* editor = AddMyH::Find(*this)) editor->SoloMostrarM();
  GetObject().Destroy();
}
