/*
 * Shows the stored bottle skin on its object's image and steps through the skins. Start applies
 * the stored choice, ChangeBottle moves classic to wine to cola and back, and both leave the
 * stored value in count.
 */
#include "bottle/BottleCgange.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"

void BottleCgange::Show(const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* image = GetObject().Get<engine::Image>()) image->sprite = sprite;
}

void BottleCgange::Start() {
  count = Prefs().GetInt(keys::bottle);
  // A stored value that matches no skin leaves the image's present sprite alone.
  if (count == skin::Classic) Show(clasica);
  else if (count == skin::Wine) Show(vino);
  else if (count == skin::Cola) Show(cola);
}

void BottleCgange::ChangeBottle() {
  int v = Prefs().GetInt(keys::bottle);
  if (v == skin::Classic) {
    Show(vino);
    Prefs().SetInt(keys::bottle, skin::Wine);
  } else if (v == skin::Wine) {
    Show(cola);
    Prefs().SetInt(keys::bottle, skin::Cola);
  } else if (v >= skin::Cola) {
    // Values above Cola also wrap to classic.
    Prefs().SetInt(keys::bottle, skin::Classic);
    Show(clasica);
  } else if (v == -1) {
    Show(clasica);
    Prefs().SetInt(keys::bottle, skin::Classic);
  }
  count = Prefs().GetInt(keys::bottle);
}
