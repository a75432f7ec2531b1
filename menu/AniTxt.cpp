/*
 * Moves an index through a list of objects on a repeating timer and leaves one of them active.
 */
#include "menu/AniTxt.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/AmbientHold.h"

void AniTxt::Start() { InvokeRepeating(&AniTxt::Siguiente, 25, 20); }

void AniTxt::Siguiente() {
  if (Texts.empty()) {
    engine::Log::Info("Error" + std::to_string(tempI));
    return;
  }
  if (engine::AmbientHeld(GetObject())) return;  // behind an open modal's veil
  // With three tips the index goes 0, 1, 2, 0, so the first change shows the second tip.
  tempI = tempI < static_cast<int>(Texts.size()) - 1 ? tempI + 1 : 0;
  for (auto* tip : Texts)
    if (tip) tip->SetActive(false);
  if (Texts[tempI]) Texts[tempI]->SetActive(true);
}
