/*
 * Shows which deck a Mix draw came from by using the question bank's slot number as an index into
 * the sprites.
 */
#include "bottle/MixData.h"

#include "bottle/GetData.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"

void MixData::Start() {
  stado = Prefs().GetInt(keys::Modo);
  getImage = GetObject().Get<engine::Image>();
}

// Refresh reads the slot when it runs, not now, so a draw made within this half second still
// counts.
void MixData::ChangeIcoMix() { Invoke(&MixData::Refresh, 0.5); }

void MixData::Refresh() {
  engine::Object* input = Find("InputData");
  GetData* bank = input ? input->Get<GetData>() : nullptr;
  itenGet = bank ? bank->randoMix : 0;
  if (stado != mode::Mix) {
    GetObject().SetActive(false);
    return;
  }
  if (getImage && itenGet >= 0 && itenGet < static_cast<int>(imagenes.size())) getImage->sprite = imagenes[itenGet];
}
