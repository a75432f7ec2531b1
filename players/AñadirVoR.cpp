#include "players/AñadirVoR.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/NumberedList.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game-state/Keys.h"
#include "game-state/OwnEntries.h"
#include "players/AddVoR.h"
#include "players/OwnLists.h"

namespace {

// Roughly how tall a text is in a box of a given width: enough lines for its characters at an average
// glyph width, so that the view can scroll over all of it.
float TextHeight(const std::string& text, const engine::TextStyle& style, float width) {
  // At size 40 a glyph counts as 22 wide, so a width of 440 holds 20 characters, and a line of 45
  // takes 3 lines.
  float perLine = std::max(1.0f, width / (style.size * 0.55f));
  float lines = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    float chars = static_cast<float>(engine::CodePointCount(text.substr(start, end - start)));
    // A blank line still takes one line, while the line feed that ends the text adds none.
    lines += std::max(1.0f, std::ceil(chars / perLine));
    start = end + 1;
  }
  return lines * style.size * style.lineSpacing;
}

}  // namespace

engine::Object* AñadirVoR::Part(std::string_view name) const { return GetObject().Find(name); }

void AñadirVoR::AñadeVoR() {
  std::string typed = inputext ? inputext->text : "";
  // One deck for both tabs: a quick entry is added as the list tab adds it, after its top slot.
  if (typed.find_first_not_of(" \t") == std::string::npos) return;
  ::VoR kind = VoR ? ::VoR::Verdad : ::VoR::Reto;
  int slot = AñadirPropio(GetScene(), kind, typed);
  if (slot == 0) {
    // The list is full: what was typed stays, and the view says why.
    if (fullNote) fullNote->SetActive(true);
    return;
  }
  (VoR ? av : ar) = engine::NumberedList(Prefs(), OwnListKeys(kind)).SlotKey(slot);
  if (inputext) inputext->SetText("");
  if (VoR) engine::Log::Info("añadio verdades");
  engine::Log::Info("toco añadir");
}

void AñadirVoR::MosVoRCreados() {
  own::AdoptQuickEntries(Prefs());
  std::string shown;
  std::vector<std::string> entries = StoredOwnEntries(Prefs(), VoR ? ::VoR::Verdad : ::VoR::Reto);
  xpresfV = static_cast<int>(StoredOwnEntries(Prefs(), ::VoR::Verdad).size());
  xpresfR = static_cast<int>(StoredOwnEntries(Prefs(), ::VoR::Reto).size());
  for (const std::string& entry : entries) shown += entry + "\n";
  if (!entries.empty()) infiString = entries.back();
  if (fullNote) fullNote->SetActive(static_cast<int>(entries.size()) >= kOwnListCapacity);
  if (!showTxt) return;
  showTxt->text = shown;
  if (emptyNote) emptyNote->SetActive(shown.empty());
  if (scroll && scroll->content) {
    engine::Object& content = *scroll->content;
    float view = scroll->GetObject().Size().y;
    float height = std::max(view, TextHeight(shown, showTxt->style, content.Size().x - 2 * showTxt->padding) +
                                      2 * showTxt->padding + showTxt->style.size);
    engine::RectLayout& l = content.layout;
    l.offsetMin.y = l.offsetMax.y - height;
    scroll->SetValue(1);  // the newest entry is the last line
  }
}

void AñadirVoR::EliminarV() {
  // The view shows the whole deck, so its clear-all empties the whole deck, after its question.
  for (::VoR kind : {::VoR::Verdad, ::VoR::Reto}) {
    engine::ListKeys keys = OwnListKeys(kind);
    engine::NumberedList list(Prefs(), keys);
    for (int n = 1, top = std::max(list.TopSlot(), list.QuickCounter()); n <= top; ++n) Prefs().DeleteKey(list.SlotKey(n));
    for (std::string_view key : {keys.topSlot, keys.entryCount, keys.quickCounter}) Prefs().SetInt(key, 0);
  }
}

void AñadirVoR::AplicarAspecto() {
  auto animation = [this](const char* name) {
    engine::Object* o = Part(name);
    return o ? o->Get<engine::Animation>() : nullptr;
  };
  auto picture = [this](const char* name, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Object* o = Part(name);
    if (auto* image = o ? o->Get<engine::Image>() : nullptr) image->sprite = sprite;
  };
  engine::Animation* stop = animation(VoR ? "Button Change Reto" : "Button Change Verdad");
  engine::Animation* play = animation(VoR ? "Button Change Verdad" : "Button Change Reto");
  if (stop) stop->Stop();
  if (play) play->Play();
  picture("InputField General", VoR ? inputVerdad : inputReto);
  picture("Combo Tex view VoR", VoR ? panelVerd : panelReto);
  if (aspecto) aspecto(VoR);
}

void AñadirVoR::CambiarAVerdad() {
  // The look is applied only on a real change, so choosing the current kind again does not restart
  // its animation; the entries are read again either way.
  if (!VoR) {
    VoR = true;
    AplicarAspecto();
  }
  MosVoRCreados();
}

void AñadirVoR::CambiarAReto() {
  if (VoR) {
    VoR = false;
    AplicarAspecto();
  }
  MosVoRCreados();
}

void AñadirVoR::CheckIni() {
  Invoke(
      [this] {
        // The flag is read when the delay ends, so a change of kind made in the meantime is kept.
        AplicarAspecto();
        MosVoRCreados();
      },
      kCheckDelay);
}
