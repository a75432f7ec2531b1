/*
 * Tests both quick counters against kOwnToPlay; one short list is enough to refuse, and the mode
 * is stored before the menu scene loads.
 */
#include "players/ComproVoRNum.h"

#include "engine/ui/Animation.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"
#include "players/OwnLists.h"

void ComproVoRNum::ComproGame() {
  xpresfV = Prefs().GetInt(keys::xprefV);
  xpresfR = Prefs().GetInt(keys::xprefR);
  if (xpresfV < kOwnToPlay || xpresfR < kOwnToPlay) {
    if (inputFiel) inputFiel->Play();
    return;
  }
  Prefs().SetInt(keys::Modo, mode::Anadir);
  LoadScene(scene::Menu);
}
