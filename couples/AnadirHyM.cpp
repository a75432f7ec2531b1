/*
 * Appends typed names to the women's or the men's stored list and shows the chosen list with the
 * counts of both. `HyM` is the shared switch: adding, the view and the pictures follow it. Nothing
 * is cached between calls, as each refresh reads the names from the preferences again. Adding and
 * clearing leave the labels alone, so a caller follows them with `MosMyHCreados`.
 */
#include "couples/AnadirHyM.h"

#include "couples/CoupleNames.h"
#include "engine/core/Object.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"

void AñadirHyM::Start() { HyM = true; }

// Its names are looked up on its own page: the own-deck editor in the same menu has a "Text Input" too.
engine::Object* AñadirHyM::Part(std::string_view name) const {
  // With no parent the object itself is searched, so a lookup can end in null but has an object to
  // start from.
  engine::Object* page = GetObject().Parent() ? GetObject().Parent() : &GetObject();
  return page->Find(name);
}

void AñadirHyM::Añade(engine::InputField* input) {
  infiString = input ? input->text : "";
  // A name goes after every name of the list, whichever page wrote them; nothing typed adds nothing.
  if (infiString.find_first_not_of(" \t\r\n") == std::string::npos) return;
  const engine::ListKeys& keys = HyM ? keys::Women : keys::Men;
  // The top slot is raised over names known only to the quick counter before `Add` picks a slot.
  CoverAllNames(Prefs(), keys);
  engine::NumberedList list(Prefs(), keys);
  int slot = list.Add(infiString);
  // Slot 0 means no name was added: the quick counter and the last key keep their values.
  if (slot == 0) return;
  Prefs().SetInt(keys.quickCounter, slot);
  (HyM ? av : ar) = list.SlotKey(slot);
}

void AñadirHyM::AñadeMoH() { Añade(inputextHyM); }
void AñadirHyM::AñadeMoHExtremo() { Añade(inputextHyMExtremo); }

void AñadirHyM::MosMyHCreados() {
  if (engine::Object* typed = Part("Text Input")) {
    if (auto* field = typed->Get<engine::InputField>()) field->SetText("");
    else if (auto* label = typed->Get<engine::Label>()) label->text.clear();
  }
  for (engine::Label* view : {showTxt, showtxtExtreme})
    if (view) view->text.clear();
  // Both lists are read whichever is chosen, because both counts are shown at once.
  auto women = NamedSlots(Prefs(), keys::Women), men = NamedSlots(Prefs(), keys::Men);
  // The counts are the names there are, typed on any page.
  xpresfM = static_cast<int>(women.size());
  xpresfH = static_cast<int>(men.size());
  for (engine::Label* l : {totalMujerNormal, totalMujerExtremoP})
    if (l) l->text = std::to_string(xpresfM);
  for (engine::Label* l : {totalHombreNormal, totalHombreExtremoP})
    if (l) l->text = std::to_string(xpresfH);
  // Each name brings its line break in front, so Ana and Eva give "\nAna\nEva" and the view starts
  // with an empty line.
  for (const auto& [slot, name] : HyM ? women : men)
    for (engine::Label* view : {showTxt, showtxtExtreme})
      if (view) view->text += "\n" + name;
}

void AñadirHyM::EliminarMyH() {
  ClearNames(Prefs(), keys::Women);
  ClearNames(Prefs(), keys::Men);
}

void AñadirHyM::Look(bool women) {
  auto animation = [this](const char* name) {
    engine::Object* o = Part(name);
    return o ? o->Get<engine::Animation>() : nullptr;
  };
  engine::Animation* on = animation(women ? "Button Change Mujer" : "Button Change Hombre");
  engine::Animation* off = animation(women ? "Button Change Hombre" : "Button Change Mujer");
  // The side left behind stops first, so the two buttons do not pulse together.
  if (off) off->Stop();
  if (on) on->Play();
  auto picture = [this](const char* name, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Object* o = Part(name))
      if (auto* image = o->Get<engine::Image>()) image->sprite = sprite;
  };
  picture("InputField General HyM", women ? inputMu : inputHom);
  picture("Combo Tex view HyM", women ? panelMu : panelHom);
}

void AñadirHyM::CambiarAMujer() {
  // Set before the refresh, which picks the list to show by `HyM`.
  HyM = true;
  Look(true);
  MosMyHCreados();
}

void AñadirHyM::CambiarAHombre() {
  HyM = false;
  Look(false);
  MosMyHCreados();
}

void AñadirHyM::CheckIni() { Invoke(&AñadirHyM::ComproStado, kCheckDelay); }

void AñadirHyM::ComproStado() {
  Look(HyM);
  MosMyHCreados();
}

void AñadirHyM::StoreLevelAndLoad(int level) {
  Invoke(
      [this, level] {
        // The level is stored in the delayed call, right before the scene change, so until then
        // the old level stands.
        Prefs().SetInt(keys::ModParejas, level);
        LoadScene(scene::Game);
      },
      kLoadDelay);
}

void AñadirHyM::LoadSceneDivertido() { StoreLevelAndLoad(couples::Normal); }
void AñadirHyM::LoadSceneSexuales() { StoreLevelAndLoad(couples::Daring); }

void AñadirHyM::Jugar() {}
