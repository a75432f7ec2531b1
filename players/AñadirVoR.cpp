/*
 * Adds entries to the quick lists and shows those of the current kind as one text. AñadeVoR takes
 * the field's text and stores it but does not redraw; MosVoRCreados empties the field and builds
 * the view from the slots, so it has to run after the add. The flag VoR decides which list,
 * counter and look the methods use. Changing the kind flips the flag first, then applies the look
 * and refreshes the view.
 */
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
  engine::NumberedList list(Prefs(), VoR ? keys::OwnTruths : keys::OwnDares);
  // The number is both the entry's prefix and its slot: with two entries counted, the third is
  // stored as "3.- ", its text and a line feed.
  int n = list.QuickCounter() + 1;
  list.QuickAdd(std::to_string(n) + ".- " + typed + "\n");
  (VoR ? av : ar) = list.SlotKey(n);
  if (VoR) engine::Log::Info("añadio verdades");
  engine::Log::Info("toco añadir");
}

void AñadirVoR::MosVoRCreados() {
  if (engine::Object* field = Part("Text Input"))
    if (auto* input = field->Get<engine::InputField>()) input->SetText("");
  std::string shown;
  xpresfV = Prefs().GetInt(keys::xprefV);
  xpresfR = Prefs().GetInt(keys::xprefR);
  engine::NumberedList list(Prefs(), VoR ? keys::OwnTruths : keys::OwnDares);
  for (int n = 1, q = VoR ? xpresfV : xpresfR; n <= q; ++n) {
    infiString = list.Slot(n);
    if (!infiString.empty()) shown += infiString;  // quick entries end with their own line feed
  }
  if (!showTxt) return;
  showTxt->text = shown;
  if (emptyNote) emptyNote->SetActive(shown.empty());
  if (scroll && scroll->content) {
    engine::Object& content = *scroll->content;
    float view = scroll->GetObject().Size().y;
    // Never lower than the view, so that a short text still fills it; the extra line of one glyph
    // size leaves space for an estimate that falls short.
    float height = std::max(view, TextHeight(shown, showTxt->style, content.Size().x - 2 * showTxt->padding) +
                                      2 * showTxt->padding + showTxt->style.size);
    engine::RectLayout& l = content.layout;
    // No share of the parent's height is added, so this holds only while the content's two anchors
    // have the same y.
    l.offsetMin.y = l.offsetMax.y - height;
    scroll->SetValue(1);  // the newest entry is the last line
  }
}

void AñadirVoR::EliminarV() {
  // Both kinds are cleared, whichever is shown; the view follows at the next MosVoRCreados.
  engine::NumberedList(Prefs(), keys::OwnTruths).QuickClear();
  engine::NumberedList(Prefs(), keys::OwnDares).QuickClear();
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
