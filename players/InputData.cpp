/*
 * Runs and builds the form in which players write their own dares and truths. Opening it resets
 * the fields and loads default ideas, which reach the placeholders after a delay. Confirming the
 * dares stores them, adds them to the own deck and shows the truths panel; confirming the truths
 * does the same and then leaves for the menu. Both saves share PanelTexts and JoinOwnDeck, and the
 * leaving_ flag ties the delayed exit to an early close. The builders at the end create both
 * panels from one description each and put the widgets into the component's arrays.
 */
#include "players/InputData.h"

#include <vector>

#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game-state/ContentFiles.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"
#include "game-state/ResourceDir.h"
#include "game-state/SceneIndex.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/SoundClick.h"
#include "game-ui/TraductorMult.h"
#include "game-ui/animatorPanel.h"
#include "players/AddVoR.h"
#include "players/ArchivoVoR.h"
#include "players/OwnLists.h"

using namespace engine;

namespace {

// For the other modes R and V stay empty, and no placeholder update is scheduled.
bool HasDefaults(int mode) { return mode == 0 || mode == 1 || mode == 3; }

// Callers pass the array index plus one, so iR[0] is stored with the number 1.
std::string Key(std::string_view prefix, int k) { return std::string(prefix) + std::to_string(k); }

// A prompt slot stores what was typed, or its default when nothing was.
std::string SlotValue(const InputField* field, const std::string& fallback) {
  // An absent field counts as an empty one. The result can still be empty when there is no default
  // either.
  return field && !field->text.empty() ? field->text : fallback;
}

// The accepted entries and the panel's ideas join the own deck, each once: what the deck already holds
// (a second save of the same texts) is not added again, and a text of blanks would show nothing.
struct Joined {
  int added = 0;
  bool full = false;
};

// Returns how many texts really went in, and whether an add was turned down. For example, with one
// new entry and 15 ideas that the deck already holds, NotInDeck leaves one text and `added`
// becomes 1.
Joined JoinOwnDeck(Scene& scene, VoR kind, const std::vector<std::string>& texts) {
  Joined out;
  for (const std::string& text : NotInDeck(texts, StoredOwnEntries(scene.GetEngine().Prefs(), kind))) {
    // Skipped before the add, so that a blank text is not mistaken for a full deck.
    if (CleanOwnEntry(text).empty()) continue;
    // A result of zero or less is taken as a full deck. The loop still goes on, so one refusal
    // does not stop the texts after it.
    if (AñadirPropio(scene, kind, text) > 0) ++out.added;
    else out.full = true;
  }
  return out;
}

// What a panel's save adds: its entry fields up to the count, then its 15 ideas (typed or suggested).
std::vector<std::string> PanelTexts(const std::array<InputField*, InputData::kEntries>& fields, int count,
                                    const std::array<InputField*, kPromptSlots>& slots,
                                    const std::array<std::string, kPromptSlots>& ideas) {
  // The first `count` fields are dereferenced unchecked; both callers make sure beforehand that
  // they exist and hold text. A count of 3 gives 3 + 15 = 18 texts, and ideas that are empty drop
  // out in JoinOwnDeck.
  std::vector<std::string> out;
  for (int k = 0; k < count; ++k) out.push_back(fields[k]->text);
  for (int k = 0; k < kPromptSlots; ++k) out.push_back(SlotValue(slots[k], ideas[k]));
  return out;
}

// A partial success counts as success: with 3 added and the deck then full, the message reports
// the 3. "Full" is shown only when nothing went in.
const char* JoinedKey(const Joined& j, bool dares) {
  if (j.added > 0) return dares ? "own.form.joinedDares" : "own.form.joinedTruths";
  return j.full ? "own.form.full" : "own.form.nothingNew";
}

}  // namespace

// The counts go back to 1 before MostrarFilas, which shows as many rows as they say. The confirm
// controls are enabled again because a finished save leaves the truths one disabled.
void InputData::OnEnable() {
  Nretos = Nverdades = 1;
  leaving_ = false;
  if (RetoInterfa) RetoInterfa->SetActive(true);
  if (VerdaInterfa) VerdaInterfa->SetActive(false);
  if (aviso) aviso->text.clear();
  // Each opening starts from empty fields: what was saved last time is in the deck already.
  for (auto* fields : {&iR, &iV})
    for (InputField* field : *fields)
      if (field) field->SetText("");
  for (auto* slots : {&iRP, &iVP})
    for (InputField* slot : *slots)
      if (slot) slot->SetText("");
  SetUsable(confirmarRetos, true);
  SetUsable(confirmarVerdades, true);
  MostrarFilas();
  GetMod = Prefs().GetInt(keys::Modo);
  IniCountF = Prefs().GetInt(keys::Playcount);
  // A stored player count of zero gets mode 1 and two players. This has to come before
  // SetDefoulRoV, which reads the mode again and so picks the defaults for the new value;
  // IniCountF keeps the zero.
  if (IniCountF == 0) {
    Prefs().SetInt(keys::Modo, 1);
    Prefs().SetInt(keys::Playcount, 2);
  }
  SetDefoulRoV();
}

// CancelInvoke drops both a pending placeholder update and a pending Volver, which is why the exit
// has to be made here by hand.
void InputData::OnDisable() {
  CancelInvoke();
  // Closed while the last confirmation was showing: the menu opens all the same.
  if (leaving_) Volver();
}

// Clears both sets first, so a mode or language without defaults does not keep the ideas of an
// earlier opening. R and V are filled at once and only the placeholders wait, so a save during the
// delay already falls back on the defaults.
void InputData::SetDefoulRoV() {
  GetMod = Prefs().GetInt(keys::Modo);
  R = {};
  V = {};
  if (!HasDefaults(GetMod)) return;
  if (GameLanguage language = CurrentLanguage(*GetPlatform().device); HasFormDefaults(language)) {
    const PromptSet& set = PromptDefaults(contentDir, GetMod, language);
    R = set.dares;
    V = set.truths;
  }
  Invoke(&InputData::SeteoValue, kSetDelay);
}

// Shows the defaults and also writes them to the slots' keys, so RetoP1 holds R[0] even if the
// dares are never confirmed.
void InputData::SeteoValue() {
  // A slot without a default (a language without defaults, a file that could not be read) keeps its
  // placeholder and its key.
  for (int k = 0; k < kPromptSlots; ++k) {
    if (!R[k].empty()) {
      if (PRP[k]) PRP[k]->text = R[k];
      Prefs().SetString(Key(keys::RetoPPrefix, k + 1), R[k]);
    }
  }
  for (int k = 0; k < kPromptSlots; ++k) {
    if (!V[k].empty()) {
      if (PVP[k]) PVP[k]->text = V[k];
      Prefs().SetString(Key(keys::VerdadPPrefix, k + 1), V[k]);
    }
  }
}

// Redraws the counters from the two numbers on each update, so the tap handlers need not touch the
// labels.
void InputData::Update() {
  auto count = [](Label* label, Button* minus, Button* plus, int n) {
    if (label) label->text = std::to_string(n) + "/10";
    // MasRetos, MenosRetos and the truths' pair change the numbers unchecked. The range of 1 to 10
    // rests on hiding minus at 1 and plus at 10.
    if (minus) minus->GetObject().SetActive(n != 1);
    if (plus) plus->GetObject().SetActive(n <= 9);
  };
  count(NumeroRetos, ButtonRetosMenos, ButtonRetosMas, Nretos);
  count(NumeroVerdades, ButtonVerdadesMenos, ButtonVerdadesMas, Nverdades);
  // A placeholder shows while its slot is empty.
  for (int k = 0; k < kPromptSlots; ++k) {
    if (PRP[k] && iRP[k]) PRP[k]->GetObject().SetActive(iRP[k]->text.empty());
    if (PVP[k] && iVP[k]) PVP[k]->GetObject().SetActive(iVP[k]->text.empty());
  }
}

// Shows the first n rows of each kind: with n = 3, indexes 0 to 2. Hidden rows keep their text,
// but a save reads only up to the count. A number outside 0 to 10 leaves the rows as they are.
void InputData::MostrarFilas() {
  auto rows = [](const std::array<Object*, kEntries>& objs, int n) {
    if (n < 0 || n > kEntries) return;
    for (int k = 0; k < kEntries; ++k)
      if (objs[k]) objs[k]->SetActive(k < n);
  };
  rows(Vobj, Nverdades);
  rows(Robj, Nretos);
}

// Runs after a counter tap has changed a number. OnEnable calls MostrarFilas instead, so merely
// opening the form does not overwrite the stored counts.
void InputData::GenerarLisVoR() {
  MostrarFilas();
  Prefs().SetInt(keys::Nretos, Nretos);
  Prefs().SetInt(keys::Nverdades, Nverdades);
}

// Accepts the dares only if each counted field has text; otherwise a notice appears and the panel
// stays. The idea slots are stored in either case.
void InputData::AñadirRetos() {
  bool accepted = Nretos >= 1 && Nretos <= kEntries;
  // Stops at the first absent or empty field. This is also what allows the code below to use iR[k]
  // without a check. A field of blanks passes here and is dropped by JoinOwnDeck.
  for (int k = 0; accepted && k < Nretos; ++k) accepted = iR[k] && !iR[k]->text.empty();
  if (accepted) {
    // Only the counted keys are written. With Nretos = 2, Reto3 and above keep what they held.
    for (int k = 0; k < Nretos; ++k) Prefs().SetString(Key(keys::RetoPrefix, k + 1), iR[k]->text);
    if (RetoInterfa) RetoInterfa->SetActive(false);
    if (VerdaInterfa) VerdaInterfa->SetActive(true);
    Joined joined = JoinOwnDeck(GetScene(), VoR::Reto, PanelTexts(iR, Nretos, iRP, R));
    // ConNumeros takes the truths' number first and the dares' second, so the unused one is 0 here
    // and the order is reversed in the truths' save.
    if (aviso) aviso->text = ConNumeros(*this, JoinedKey(joined, true), 0, joined.added);
  } else if (aviso) {
    aviso->text = Translated(*this, "own.form.fillAll");
  }
  for (int k = 0; k < kPromptSlots; ++k) Prefs().SetString(Key(keys::RetoPPrefix, k + 1), SlotValue(iRP[k], R[k]));
}

// Works like the dares' save, but ends the form. The check of leaving_ keeps a second tap from
// saving again and scheduling another exit during the wait.
void InputData::AñdirVerdades() {
  if (leaving_) return;
  bool accepted = Nverdades >= 1 && Nverdades <= kEntries;
  for (int k = 0; accepted && k < Nverdades; ++k) accepted = iV[k] && !iV[k]->text.empty();
  if (accepted) {
    for (int k = 0; k < Nverdades; ++k) Prefs().SetString(Key(keys::VetoPrefix, k + 1), iV[k]->text);
    Joined joined = JoinOwnDeck(GetScene(), VoR::Verdad, PanelTexts(iV, Nverdades, iVP, V));
    if (aviso) aviso->text = ConNumeros(*this, JoinedKey(joined, false), joined.added, 0);
    // The menu opens once the confirmation has been seen.
    leaving_ = true;
    // The control stays disabled until the next OnEnable. If the form closes before the delay is
    // over, OnDisable makes the exit instead.
    SetUsable(confirmarVerdades, false);
    Invoke(&InputData::Volver, kLeaveDelay);
  } else if (aviso) {
    aviso->text = Translated(*this, "own.form.fillAll");
  }
  for (int k = 0; k < kPromptSlots; ++k) Prefs().SetString(Key(keys::VerdadPPrefix, k + 1), SlotValue(iVP[k], V[k]));
}

void InputData::Volver() {
  // Cleared before the scene changes; otherwise an OnDisable that follows would call this method a
  // second time.
  leaving_ = false;
  engine::Log::Info("Formulario guardado");
  LoadScene(scene::Menu);
}

namespace {

constexpr Vec2 kCardSize{660, 1180};
// Distances from the card's top. The list ends at 1000, the notice takes 1008 to 1052 and the save
// button 1056 to 1156 of the card's 1180, so a longer list would run into them.
constexpr float kListTop = 196, kListBottom = 1000;

// The distance is measured to the middle of the box, not to its upper edge: Top(1106, {420, 100})
// covers 1056 to 1156.
RectLayout Top(float fromTop, Vec2 size, float x = 0) { return RectLayout::At({0.5f, 1}, size, {x, -fromTop}); }

// What differs between the two panels, in texts and object names. `letter` goes into the numbered
// names, such as iR1, R1obj and PRP1 for the dares.
struct Kind {
  bool dares;
  const char* id;        // "Retos", "Verdades"
  const char* letter;    // "R", "V"
  const char* titleKey;
  const char* entryKey;  // an entry field's placeholder, followed by its number
  const char* ideaKey;   // a prompt slot's placeholder before the defaults come
  const char* saveKey;
};

constexpr Kind kDares{true, "Retos", "R", "own.form.dares", "own.form.dare", "own.form.idea.dare", "own.form.saveDares"};
constexpr Kind kTruths{false, "Verdades", "V", "own.form.truths", "own.form.truth", "own.form.idea.truth",
                       "own.form.saveTruths"};

// One panel of the form: title, count with its controls, the entry rows and prompt slots in a scroll
// view, and the confirmation.
Object& BuildFormPanel(Object& card, InputData& form, const Kind& kind, SoundClick& click) {
  const Theme& t = Theme::Current();
  std::string id = kind.id;
  Object& panel = card.AddChild(kind.dares ? "RetoInterfa" : "VerdaInterfa", RectLayout::Fill());
  Label& title = MakeCaption(panel, "Titulo " + id, Top(66, {460, 64}), kind.titleKey, 38, t.text, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};

  Label& howMany = MakeCaption(panel, "Cuantos " + id, RectLayout::At({0, 1}, {300, 56}, {30 + 150, -150}),
                               "own.form.howMany", t.textBody, t.textMuted, false, HAlign::Left);
  howMany.style.wrap = false;
  Button& minus = MakeIconButton(panel, kind.dares ? "ButtonRetosMenos" : "ButtonVerdadesMenos",
                                 RectLayout::At({1, 1}, {64, 64}, {-262, -150}), "icons/minus.svg");
  Label& count = MakeLabel(panel, kind.dares ? "NumeroRetos" : "NumeroVerdades",
                           RectLayout::At({1, 1}, {112, 56}, {-170, -150}), "1/10", t.textLarge * 0.85f, t.gold, true);
  count.style.wrap = false;
  Button& plus = MakeIconButton(panel, kind.dares ? "ButtonRetosMas" : "ButtonVerdadesMas",
                                RectLayout::At({1, 1}, {64, 64}, {-78, -150}), "icons/plus.svg", ButtonStyle::Primary);
  if (kind.dares) {
    form.ButtonRetosMenos = &minus;
    form.ButtonRetosMas = &plus;
    form.NumeroRetos = &count;
    // The number has to change before GenerarLisVoR, which shows and stores the value it finds.
    // The handlers hold a reference to the form, so it must live as long as the buttons.
    OnTap(minus, &click, [&form] { form.MenosRetos(); form.GenerarLisVoR(); });
    OnTap(plus, &click, [&form] { form.MasRetos(); form.GenerarLisVoR(); });
  } else {
    form.ButtonVerdadesMenos = &minus;
    form.ButtonVerdadesMas = &plus;
    form.NumeroVerdades = &count;
    OnTap(minus, &click, [&form] { form.MenosVerdades(); form.GenerarLisVoR(); });
    OnTap(plus, &click, [&form] { form.MasVerdades(); form.GenerarLisVoR(); });
  }

  // 1000 - 196 gives a height of 804, and adding half of it to the top puts the centre at 598, as
  // Top expects.
  float height = kListBottom - kListTop;
  Panel& viewPanel = MakePanel(panel, "Lista " + id, Top(kListTop + height / 2, {620, height}), {0, 0, 0, 0.18f},
                               t.radiusSmall);
  Object& view = viewPanel.GetObject();
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  // Pinned to the top with no height of its own; fitContent below makes the column set it from the
  // rows, which gives the scroll view its length.
  Object& content = view.AddChild("Content " + id, {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
  auto& column = content.Add<ColumnLayout>();
  column.spacing = 12;
  column.padding = {10, 10, 12, 16};
  column.fitContent = true;
  scroll.content = &content;
  Object& barObject = panel.AddChild("Barra " + id, Top(kListTop + height / 2, {8, height - 40}, 322));
  auto& bar = barObject.Add<ScrollBar>();
  bar.vertical = true;
  bar.handleColor = t.gold.WithAlpha(0.8f);
  bar.trackColor = {1, 1, 1, 0.08f};
  scroll.bar = &bar;

  std::string entry = Translated(form, kind.entryKey), idea = Translated(form, kind.ideaKey);
  // All ten rows are built once, and the counters merely show or hide them. The length limit is
  // the one CleanOwnEntry applies to deck entries.
  for (int k = 0; k < InputData::kEntries; ++k) {
    std::string n = std::to_string(k + 1);
    Object& row = content.AddChild(std::string(kind.letter) + n + "obj", RectLayout::At({0, 1}, {600, 84}));
    InputField& field = MakeInput(row, std::string("i") + kind.letter + n, RectLayout::Fill(), entry + " " + n,
                                  kOwnEntryLength);
    field.cornerRadius = 42;
    field.padding = 24;
    field.style.size = t.textSmall + 2;
    (kind.dares ? form.iR : form.iV)[k] = &field;
    (kind.dares ? form.Robj : form.Vobj)[k] = &row;
  }
  Label& ideas = MakeCaption(content, "Ideas " + id, RectLayout::At({0, 1}, {600, 56}), "own.form.ideas",
                             t.textBody, t.gold, true, HAlign::Left);
  ideas.style.wrap = false;
  // The height grows with the theme's text scale, so larger text keeps its room.
  MakeCaption(content, "Ideas Pista " + id, RectLayout::At({0, 1}, {600, 64 * t.textScale}), "own.form.ideasHint", t.textSmall - 2,
              t.textMuted, false, HAlign::Left);
  for (int k = 0; k < kPromptSlots; ++k) {
    std::string n = std::to_string(k + 1);
    // The field's own placeholder stays empty because the label below takes its place, and Update
    // hides that label once something is typed.
    InputField& slot = MakeInput(content, std::string("i") + kind.letter + "P" + n, RectLayout::At({0, 1}, {600, 100}),
                                 "", kOwnEntryLength);
    slot.cornerRadius = t.radiusSmall;
    slot.padding = 22;
    slot.style.size = t.textSmall;
    // A plain label: the ideas put on it later must not be translated back to the waiting text.
    Label& placeholder = MakeLabel(slot.GetObject(), std::string("P") + kind.letter + "P" + n,
                                   RectLayout::Inset(22, 8, 22, 8), idea, t.textSmall - 2,
                                   t.textMuted, false, HAlign::Left);
    placeholder.style.minSize = 16;
    (kind.dares ? form.iRP : form.iVP)[k] = &slot;
    (kind.dares ? form.PRP : form.PVP)[k] = &placeholder;
  }

  Button& save = MakeTextButton(panel, kind.dares ? "Guardar Retos" : "Guardar Verdades", Top(1106, {420, 100}),
                                kind.saveKey, ButtonStyle::Primary);
  if (kind.dares) {
    OnTap(save, &click, [&form] { form.AñadirRetos(); });
    form.confirmarRetos = &save;
  } else {
    OnTap(save, &click, [&form] { form.AñdirVerdades(); });
    form.confirmarVerdades = &save;
  }
  return panel;
}

}  // namespace

// Assembles the hidden form: one InputData on the modal's root serves both panels, which lie on
// the same card and are shown in turn.
Object& BuildPromptFormPanel(Object& parent, const std::string& contentDir) {
  const Theme& t = Theme::Current();
  SoundClick& click = AddSoundClick(parent, "Formulario Click", sound::Click);
  Modal modal = MakeModal(parent, kPromptFormPanel, kCardSize);
  CloseOnBack(modal);
  auto& form = modal.root.Add<InputData>();
  form.contentDir = contentDir;
  form.RetoInterfa = &BuildFormPanel(modal.card, form, kDares, click);
  form.VerdaInterfa = &BuildFormPanel(modal.card, form, kTruths, click);
  Label& aviso = MakeLabel(modal.card, "Aviso Formulario", Top(1030, {600, 44}), "", t.textSmall, t.successText, true);
  aviso.style.wrap = false;
  form.aviso = &aviso;
  Button& close = MakeIconButton(modal.card, "Cerrar Formulario", RectLayout::At({1, 1}, {76, 76}, {-66, -66}),
                                 "icons/close.svg", ButtonStyle::Ghost);
  animatorPanel* closer = &modal.closer;
  // Closing goes through the closer's animation. The lambda copies a pointer because `modal` is a
  // local and is gone by the time of a tap.
  OnTap(close, &click, [closer] { closer->BackAnimation(); });
  // Matches the state OnEnable restores on each opening: dares first, truths hidden.
  form.VerdaInterfa->SetActive(false);
  modal.root.SetActive(false);
  return modal.root;
}

Object& BuildPromptFormPanel(Object& parent) { return BuildPromptFormPanel(parent, ResourceDir() + "/content"); }
