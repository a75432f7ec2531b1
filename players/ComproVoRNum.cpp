#include "players/ComproVoRNum.h"

#include "engine/ui/Animation.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/OwnEntries.h"
#include "game-state/SceneIndex.h"
#include "players/OwnLists.h"

void ComproVoRNum::ComproGame() {
  // The quick tab shows the whole own deck, and plays it as the list tab does.
  own::AdoptQuickEntries(Prefs());
  xpresfV = static_cast<int>(StoredOwnEntries(Prefs(), VoR::Verdad).size());
  xpresfR = static_cast<int>(StoredOwnEntries(Prefs(), VoR::Reto).size());
  if (xpresfV < kOwnToPlay || xpresfR < kOwnToPlay) {
    if (inputFiel) inputFiel->Play();
    return;
  }
  Prefs().SetInt(keys::Modo, mode::Anadir);
  LoadScene(scene::Menu);
}
