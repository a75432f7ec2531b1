/*
 * Builds the second settings page as a hidden panel and runs it. The build functions make the rows
 * and hand their faces and labels to the ExtraSettings component, which must exist before them. A
 * tap goes to Toggle or StepLanguage; these write the preference store and call Show, which sets
 * the widgets from the store again, so the widgets hold no state of their own. OnEnable notes the
 * looks and the language, and Close compares them with the current ones to decide whether the menu
 * has to be built again.
 */
#include "audio/ExtraSettings.h"

#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"
#include "game-state/SceneIndex.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/SoundClick.h"
#include "game-ui/TraductorMult.h"

using namespace engine;

namespace {

constexpr Vec2 kCardSize{660, 1132};
// Distances run from the card's top edge to a row's centre: row 0 at 226, row 5 at 226 + 5 * 132 =
// 886, with its lower edge at 946. The step leaves 12 units between rows. A seventh row would
// reach into the done button, so the card would have to grow with it.
constexpr float kRowWidth = 600, kRowHeight = 120, kFirstRow = 226, kRowStep = 132;
constexpr Vec2 kSwitch{150, 76};
constexpr float kArrow = 72, kValueWidth = 224;

// The labels of the language choice, by the stored value ("lengua").
constexpr const char* kLanguageKeys[] = {"extras.language.device", "extras.lang.es", "extras.lang.en",
                                         "extras.lang.pt",         "extras.lang.fr", "extras.lang.it",
                                         "extras.lang.id",         "extras.lang.ru", "extras.lang.de"};
// Must equal the number of labels above, as it bounds every index into them. A label's position is
// the number that gets stored, so a new language belongs at the end; put in the middle, it would
// change what saved choices mean.
constexpr int kChoices = 9;

// `labelWidth` is the room the caller's controls leave free, counted from 28 units inside the left
// edge. The caption's object is named "Label", and AddLanguage finds it by that name.
Object& Row(Object& card, const std::string& name, int index, const std::string& labelKey, float labelWidth) {
  const Theme& t = Theme::Current();
  Panel& row = MakePanel(card, name, RectLayout::At({0.5f, 1}, {kRowWidth, kRowHeight}, {0, -(kFirstRow + index * kRowStep)}),
                         {1, 1, 1, 0.06f}, t.radius);
  row.borderWidth = 2;
  row.borderColor = t.highContrast ? t.textMuted : Color{1, 1, 1, 0.08f};
  RectLayout labelBox{{0, 0}, {0, 1}, {28, 8}, {28 + labelWidth, -8}, {0, 0.5f}};
  MakeCaption(row.GetObject(), "Label", labelBox, labelKey, t.textBody, t.text, true, HAlign::Left);
  return row.GetObject();
}

// One face of a switch: its track, the knob at one end and, when on, a check at the other.
Object& Face(Object& sw, const std::string& name, bool on) {
  const Theme& t = Theme::Current();
  Panel& track = MakePanel(sw, name, RectLayout::Fill(), on ? t.success : t.surface, kSwitch.y / 2);
  track.topColor = on ? (t.highContrast ? t.success : Color::Hex(0x4BE08F)) : t.surfaceRaised;
  track.borderWidth = t.highContrast ? 3 : 2;
  track.borderColor = t.highContrast ? t.text : Color{1, 1, 1, on ? 0.35f : 0.15f};
  // 76 - 16 = 60 units wide and centred 8 + 30 = 38 from its end, so the knob keeps 8 units of
  // track around it.
  float knob = kSwitch.y - 16;
  Panel& k = MakePanel(track.GetObject(), "Knob",
                       RectLayout::At({on ? 1.0f : 0.0f, 0.5f}, {knob, knob}, {on ? -(8 + knob / 2) : 8 + knob / 2, 0}),
                       t.text, knob / 2);
  k.shadowSize = 6;
  if (on)
    MakeImage(track.GetObject(), "Icon", RectLayout::At({0, 0.5f}, {36, 36}, {kSwitch.y * 0.55f, 0}), "icons/check.svg")
        .color = t.text;
  return track.GetObject();
}

// Takes the switch by value with its key and meaning set, fills in the two faces and stores it in
// the page. The row is returned so that a caller can put more beside the control.
Object& AddSwitch(Object& card, ExtraSettings& page, SoundClick& click, int index, const std::string& name,
                  const std::string& labelKey, ExtraSettings::Switch sw) {
  Object& row = Row(card, name, index, labelKey, kRowWidth - kSwitch.x - 80);
  Object& control = row.AddChild("Interruptor", RectLayout::At({1, 0.5f}, kSwitch, {-(kSwitch.x / 2 + 26), 0}));
  // A clear panel over the whole control takes the tap, so the target stays the same whichever
  // face is showing.
  Panel& hit = control.Add<Panel>();
  hit.color = {0, 0, 0, 0};
  hit.raycastTarget = true;
  sw.on = &Face(control, "Encendido", true);
  sw.off = &Face(control, "Apagado", false);
  // The listener keeps the index, not a reference: the next push_back may move the vector's
  // elements.
  std::size_t which = page.switches.size();
  page.switches.push_back(sw);
  OnTap(control.Add<Button>(), &click, [&page, which] { page.Toggle(which); });
  return row;
}

void AddLanguage(Object& card, ExtraSettings& page, SoundClick& click, int index) {
  const Theme& t = Theme::Current();
  // 2 * 72 + 224 + 16 = 384 units of controls, which leaves the caption 600 - 384 - 60 = 156. It
  // then ends at 184, just short of the left arrow, which begins at 194.
  float controls = 2 * kArrow + kValueWidth + 16;
  Object& row = Row(card, "Fila Idioma", index, "extras.language", kRowWidth - controls - 60);
  // One word beside the controls: it shrinks to its box rather than break ("Sprach/e").
  if (auto* label = row.Find("Label") ? row.Find("Label")->Get<Label>() : nullptr) {
    label->style.wrap = false;
    label->style.minSize = t.textBody * 0.6f;
  }
  float right = 22;
  Button& next = MakeIconButton(row, "Idioma Siguiente", RectLayout::At({1, 0.5f}, {kArrow, kArrow}, {-(right + kArrow / 2), 0}),
                                "icons/chevron_right.svg");
  Label& value = MakeLabel(row, "Idioma Elegido",
                           RectLayout::At({1, 0.5f}, {kValueWidth, 84}, {-(right + kArrow + 8 + kValueWidth / 2), 0}), "",
                           t.textBody, t.gold, true);
  value.style.wrap = false;
  value.style.minSize = t.textBody * 0.8f;
  // Made without text; Show writes the name of the chosen language into it.
  page.languageValue = &value;
  Button& previous = MakeIconButton(row, "Idioma Anterior",
                                    RectLayout::At({1, 0.5f}, {kArrow, kArrow}, {-(right + kArrow * 1.5f + 16 + kValueWidth), 0}),
                                    "icons/chevron_left.svg");
  OnTap(next, &click, [&page] { page.StepLanguage(+1); });
  OnTap(previous, &click, [&page] { page.StepLanguage(-1); });
}

}  // namespace

// The snapshot has to be taken before a tap can change anything, since Close measures against it.
void ExtraSettings::OnEnable() {
  looksWhenOpened_ = Looks();
  Show();
}

// Joins the values of the switches marked `look`, then the language: larger text on and the third
// language entry chosen gives "1,0,0,2". A switch turned on and off again gives the same string,
// so the menu is not rebuilt for it.
std::string ExtraSettings::Looks() {
  std::string s;
  for (const Switch& sw : switches)
    if (sw.look) s += std::to_string(Prefs().GetInt(sw.key)) + ",";
  return s + std::to_string(Prefs().GetInt(keys::lengua));
}

// Compares with the value that means "on". A key that is missing reads 0, so a switch whose
// `onWrites` is 0 starts on and one whose `onWrites` is 1 starts off.
bool ExtraSettings::IsOn(std::size_t which) {
  return which < switches.size() && Prefs().GetInt(switches[which].key) == switches[which].onWrites;
}

void ExtraSettings::Toggle(std::size_t which) {
  if (which >= switches.size()) return;
  const Switch& sw = switches[which];
  // Flips between 0 and 1 whichever of them means "on". Fresh prompts, with `onWrites` 0, go from
  // on to 1 - 0 = 1, and the next tap brings back 0.
  int value = IsOn(which) ? 1 - sw.onWrites : sw.onWrites;
  // A value of 0 is what a fresh store reads: the key goes, so the store keeps only what was changed.
  if (value == 0) Prefs().DeleteKey(sw.key);
  else Prefs().SetInt(sw.key, value);
  // Reminders switched off: the one already set from an earlier visit goes too.
  if (sw.key == keys::sinAvisos && value == 1)
    if (engine::Notifications* n = GetPlatform().notifications) n->CancelAll();
  Show();
}

void ExtraSettings::StepLanguage(int step) {
  int now = Prefs().GetInt(keys::lengua);
  // A stored number outside the list counts as the device's language, as it does in Show.
  if (now < 0 || now >= kChoices) now = 0;
  // In C++ the remainder of a negative number is negative, so 9 is added before the second one:
  // from 0 a step back gives (-1 + 9) % 9 = 8, and from 8 a step on gives 0.
  int next = ((now + step) % kChoices + kChoices) % kChoices;
  if (next == 0) Prefs().DeleteKey(keys::lengua);
  else Prefs().SetInt(keys::lengua, next);
  Show();
}

void ExtraSettings::Show() {
  for (std::size_t i = 0; i < switches.size(); ++i) {
    bool on = IsOn(i);
    if (switches[i].on) switches[i].on->SetActive(on);
    if (switches[i].off) switches[i].off->SetActive(!on);
  }
  // A browser sets no reminders: the row says so instead of offering a switch that does nothing.
  engine::Notifications* n = GetPlatform().notifications;
  bool reminders = n && n->Available();
  // Just the control is hidden, not its row, so the caption stays and the note takes the free
  // place.
  if (remindersSwitch) remindersSwitch->SetActive(reminders);
  if (remindersNote) remindersNote->SetActive(!reminders);
  int choice = Prefs().GetInt(keys::lengua);
  if (languageValue) languageValue->text = Translated(*this, kLanguageKeys[choice >= 0 && choice < kChoices ? choice : 0]);
}

void ExtraSettings::Close() {
  GetObject().SetActive(false);
  // Fresh prompts and reminders are not part of Looks, so changing those alone closes the page
  // without loading a scene.
  if (Looks() != looksWhenOpened_) LoadScene(scene::Menu);
}

Object& BuildExtraSettingsPanel(Object& parent) {
  const Theme& t = Theme::Current();
  Object& panel = parent.AddChild("Panel Mas Ajustes", RectLayout::Fill());
  MakeVeil(panel, "Veil");
  Object& card = MakeCard(panel, "Mas Ajustes Card", RectLayout::At({0.5f, 0.5f}, kCardSize)).GetObject();
  // Placed under the parent because Close hides the panel, and the click has to outlast that.
  SoundClick& click = AddSoundClick(parent, "Mas Ajustes Click", sound::Click);
  auto& page = panel.Add<ExtraSettings>();

  MakeImage(card, "Icon", RectLayout::At({0.5f, 1}, {60, 60}, {0, -56}), "icons/settings.svg").color = t.gold;
  Label& title = MakeCaption(card, "Title", RectLayout::At({0.5f, 1}, {560, 64}, {0, -114}), "extras.title", t.textTitle,
                             t.text, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};

  // The values in braces are the key, the number that means "on", and whether the change shows in
  // the looks. The last one decides if closing the page rebuilds the menu.
  AddSwitch(card, page, click, 0, "Fila Frescas", "extras.fresh", {keys::repite, 0, false});
  AddLanguage(card, page, click, 1);
  AddSwitch(card, page, click, 2, "Fila Letra", "extras.larger_text", {keys::letraGrande, 1, true});
  AddSwitch(card, page, click, 3, "Fila Movimiento", "extras.reduce_motion", {keys::pocoMovimiento, 1, true});
  AddSwitch(card, page, click, 4, "Fila Contraste", "extras.high_contrast", {keys::altoContraste, 1, true});
  Object& reminders = AddSwitch(card, page, click, 5, "Fila Avisos", "extras.reminders", {keys::sinAvisos, 0, false});
  // Found by the name AddSwitch gives the control. The two must change together: with no match the
  // pointer is null and Show leaves the switch visible.
  page.remindersSwitch = reminders.Find("Interruptor");
  // Its right edge is 26 units from the row's, where the switch ends too, so the one can stand in
  // for the other.
  Label& none = MakeCaption(reminders, "Sin Avisos", RectLayout::At({1, 0.5f}, {260, 72}, {-(130 + 26), 0}),
                            "extras.reminders_none", t.textSmall, t.textMuted, false, HAlign::Right);
  page.remindersNote = &none.GetObject();
  MakeCaption(card, "Nota", RectLayout::At({0.5f, 1}, {580, 44}, {0, -(kFirstRow + 5 * kRowStep + kRowHeight / 2 + 22)}),
              "extras.applies", t.textSmall, t.textMuted);

  Button& done = MakeTextButton(card, "Listo Mas Ajustes", RectLayout::At({0.5f, 0}, {360, 96}, {0, 84}), "settings.done");
  OnTap(done, &click, [&page] { page.Close(); });
  // The back key takes the same way out as the button, so changed looks rebuild the menu there
  // too.
  CloseOnBack(panel, [&page] { page.Close(); });
  panel.SetActive(false);
  return panel;
}
