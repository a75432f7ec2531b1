/*
 * Fills and saves the two panels of the couples setup: first the names of women and men, then the
 * group's own dares and truths. MostrarNombres loads the stored names and remembers the slot each
 * came from; the plus and minus handlers change the counts, and GenerarLisHoM shows that many
 * rows. AñadirMujeresHombres writes the names back to those slots, so it relies on the slot lists
 * matching the fields on screen. Once both lists are accepted the second panel opens, and
 * SetPreParejaVyR stores its texts, with the presets loaded at the start filling the gaps.
 */
#include "couples/InputPareja.h"

#include <algorithm>

#include "couples/CoupleDecks.h"
#include "couples/CoupleNames.h"
#include "couples/CouplePresets.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"
#include "game-state/SceneIndex.h"

namespace {

bool InRange(int n) { return n >= InputPareja::kMinCount && n <= InputPareja::kMaxCount; }

void Show(engine::Button* b, bool shown) {
  if (b) b->GetObject().SetActive(shown);
}

// The empty string is static so that the returned reference stays valid after the call. A missing
// field reads as empty, which makes Accept refuse the list.
const std::string& Typed(engine::InputField* field) {
  static const std::string none;
  return field ? field->text : none;
}

// Accepts one list when each of its first n fields holds a character: field k takes the place of the
// k-th name shown (or joins the list), and the names shown past n leave it.
bool Accept(engine::PreferenceStore& prefs, const engine::ListKeys& keys,
            const std::array<engine::InputField*, InputPareja::kMaxCount>& fields, int n, std::vector<int>& shown) {
  // All fields are checked before the first write, so a refused list leaves the store and the
  // shown slots as they were.
  for (int k = 0; k < n; ++k)
    if (Typed(fields[k]).empty()) return false;
  CoverAllNames(prefs, keys);
  engine::NumberedList list(prefs, keys);
  std::vector<int> now;
  for (int k = 0; k < n; ++k) {
    if (k < static_cast<int>(shown.size())) {
      prefs.SetString(list.SlotKey(shown[k]), Typed(fields[k]));
      now.push_back(shown[k]);
    } else if (int slot = list.Add(Typed(fields[k])); slot > 0) {
      now.push_back(slot);
    }
  }
  // With slots 1, 3 and 4 shown and n = 2, the fields rewrite slots 1 and 3, and slot 4 is deleted
  // here.
  for (std::size_t k = static_cast<std::size_t>(n); k < shown.size(); ++k) prefs.DeleteKey(list.SlotKey(shown[k]));
  list.Recount();
  // Remembering the slots just written makes a second press overwrite the same names instead of
  // adding them again.
  shown = std::move(now);
  return true;
}

}  // namespace

std::string InputPareja::DareKey(int n) { return std::string(keys::RetoPAPrefix) + std::to_string(n); }
std::string InputPareja::TruthKey(int n) { return std::string(keys::VerdadPAPrefix) + std::to_string(n); }

void InputPareja::Start() { ComproIDoyDificul(); }

void InputPareja::ComproIDoyDificul() {
  GetModPareja = Prefs().GetInt(keys::ModParejas);
  GameLanguage language = ContentLanguage(CurrentLanguage(*GetPlatform().device));
  auto& offered = CouplePresets::kLanguages;
  // Languages without presets keep the placeholders the screen was built with.
  if (std::find(offered.begin(), offered.end(), language) == offered.end()) return;
  // For other levels R and V keep what they held, and the loop below still shows them.
  if (GetModPareja == 0 || GetModPareja == 1)
    if (const CouplePresetSet* set = presets ? presets->Find(CoupleContentSet(GetModPareja), language) : nullptr) {
      R = set->dares;
      V = set->truths;
    }
  for (int n = 0; n < kSlots; ++n) {
    if (PRP[n]) PRP[n]->text = R[n];
    if (PVP[n]) PVP[n]->text = V[n];
  }
}

void InputPareja::MostrarNombres() {
  if (AñadirRyV && AñadirRyV->ActiveSelf()) return;
  auto fill = [this](const engine::ListKeys& keys, std::array<engine::InputField*, kMaxCount>& fields, int& count,
                     std::vector<int>& slots) {
    auto names = NamedSlots(Prefs(), keys);
    if (names.size() > static_cast<std::size_t>(kMaxCount)) names.resize(kMaxCount);
    slots.clear();
    // Named fields come first without gaps, so slots[k] belongs to fields[k], as Accept expects.
    for (int k = 0; k < kMaxCount; ++k) {
      bool named = k < static_cast<int>(names.size());
      if (fields[k]) fields[k]->SetText(named ? names[static_cast<std::size_t>(k)].second : "");
      if (named) slots.push_back(names[static_cast<std::size_t>(k)].first);
    }
    // With no stored names the count is still kMinCount, which leaves rows to type in.
    count = std::clamp(static_cast<int>(names.size()), kMinCount, kMaxCount);
  };
  fill(keys::Women, M, Nmujeres, slotsM_);
  fill(keys::Men, H, Nhombres, slotsH_);
  GenerarLisHoM();
}

void InputPareja::Update() {
  if (NumMujer) NumMujer->text = std::to_string(Nmujeres) + "/10";
  if (NumHombre) NumHombre->text = std::to_string(Nhombres) + "/10";
  // Hiding the buttons at the limits is what keeps the counts in range, as the handlers below
  // don't check them.
  Show(ButtonMujeresMenos, Nmujeres != kMinCount);
  Show(ButtonHombresMenos, Nhombres != kMinCount);
  if (Nmujeres == kMaxCount) Show(ButtonMujeresMas, false);
  else if (Nmujeres < kMaxCount) Show(ButtonMujeresMas, true);
  if (Nhombres == kMaxCount) Show(ButtonHombresMas, false);
  else if (Nhombres < kMaxCount) Show(ButtonHombresMas, true);
}

void InputPareja::MasMujeres() { ++Nmujeres; }
void InputPareja::MenosMujeres() { --Nmujeres; }
void InputPareja::MasHombres() { ++Nhombres; }
void InputPareja::MenosHombres() { --Nhombres; }

void InputPareja::GenerarLisHoM() {
  auto rows = [](std::array<engine::Object*, kMaxCount>& objects, int n) {
    if (!InRange(n)) return;
    for (int k = 0; k < kMaxCount; ++k)
      if (objects[k]) objects[k]->SetActive(k < n);
  };
  rows(Hobj, Nhombres);
  rows(Mobj, Nmujeres);
  Prefs().SetInt(keys::Nmujeres, Nmujeres);
  Prefs().SetInt(keys::Nhombres, Nhombres);
}

// Each list is saved on its own: complete men are stored even if a woman's field is empty.
void InputPareja::AñadirMujeresHombres() {
  if (InRange(Nhombres)) {
    HO = Accept(Prefs(), keys::Men, H, Nhombres, slotsH_);
    IniciarGameParejas();
  }
  if (!InRange(Nmujeres)) return;
  MU = Accept(Prefs(), keys::Women, M, Nmujeres, slotsM_);
  IniciarGameParejas();
}

void InputPareja::IniciarGameParejas() {
  if (!HO || !MU) return;
  if (AñadirHombreMujer) AñadirHombreMujer->SetActive(false);
  if (AñadirRyV) AñadirRyV->SetActive(true);
}

// Keys count from 1 and the arrays from 0, so field 0 goes to DareKey(1).
void InputPareja::SetPreParejaVyR() {
  for (int n = 0; n < kSlots; ++n)
    Prefs().SetString(DareKey(n + 1), Typed(iRP[n]).empty() ? R[n] : Typed(iRP[n]));
  for (int n = 0; n < kSlots; ++n)
    Prefs().SetString(TruthKey(n + 1), Typed(iVP[n]).empty() ? V[n] : Typed(iVP[n]));
}

// The qualified name is needed because this method hides the base class's LoadScene.
void InputPareja::LoadScene() { engine::Behaviour::LoadScene(scene::Game); }
