/*
 * Builds the first settings page: a card with rows for rounds, vibration, sound and fair turns, a
 * way to the second page and the controls that close it. The rows themselves only draw and pass on
 * taps. The behaviour sits in components: `setting` and `Soundcontrol` are handed pointers to the
 * widgets made here, while FairTurnsSwitch, defined here, keeps its state in the preference store.
 * A button gets its action and its click sound as separate listeners. The panel is left hidden, so
 * showing it is what plays the opening animation and refreshes the fair turns switch.
 */
#include "audio/SettingsPanel.h"

#include "BrindaliaVersion.h"
#include "audio/ExtraSettings.h"

#include "game-ui/BackKey.h"
#include "game-ui/SoundClick.h"
#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "audio/Soundcontrol.h"
#include "audio/setting.h"
#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-state/Keys.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/TraductorMult.h"

using namespace engine;

namespace {

constexpr Vec2 kCardSize{640, 1125};
// Rows are centred 165 units apart (240, 405, 570, 735), which leaves 15 between them. The last
// ends at 810, and the button to the second page begins at 852.
constexpr float kRowWidth = 580, kRowHeight = 150;
constexpr float kStepButton = 92;

// Pops the card in every time the panel opens.
class PopOnOpen : public Behaviour {
 public:
  void OnEnable() override {
    // Needs the clip "open" that AddPop puts on the same object; without an Animation there the
    // card simply appears.
    if (auto* a = GetObject().Get<Animation>()) a->Play("open");
  }
};

// `fromTop` runs from the card's top edge to the middle of the row, so a row at 240 covers 165 to
// 315.
Object& Row(Object& card, const std::string& name, float fromTop, const std::string& labelKey) {
  const Theme& t = Theme::Current();
  Panel& row = MakePanel(card, name, RectLayout::At({0.5f, 1}, {kRowWidth, kRowHeight}, {0, -fromTop}),
                         {1, 1, 1, 0.06f}, t.radius);
  row.borderWidth = 2;
  row.borderColor = {1, 1, 1, 0.08f};
  // Up to the row's left control, which sits 286 units from the right edge: a long caption wraps before it.
  RectLayout labelBox{{0, 0}, {0, 1}, {28, 10}, {28 + 212, -10}, {0, 0.5f}};
  Label& label = MakeLabel(row.GetObject(), "Label", labelBox, "", t.textBody, t.text, true, HAlign::Left);
  Translate(label, labelKey);
  return row.GetObject();
}

// The right end of a row: a box of the given width centred `fromRight` units from the row's right edge.
RectLayout RightSlot(float fromRight, Vec2 size) { return RectLayout::At({1, 0.5f}, size, {-fromRight, 0}); }

// Centred at 174 it lies midway between the buttons at 286 and 62, and its 120 units leave 6 free
// on each side. It must not wrap, or a long value would break into a second line between them.
Label& ValueLabel(Object& row, const std::string& name, float fromRight, Color color) {
  Label& l = MakeLabel(row, name, RightSlot(fromRight, {120, 84}), "", Theme::Current().textTitle, color, true);
  l.style.wrap = false;
  l.style.shadowOffset = {0, -2};
  return l;
}

// Adds to the button's listeners, so the action given separately still runs. The sound is held by
// reference and has to live as long as the button.
void OnClick(Button& b, SoundClick& sound) {
  b.AddListener([&sound] { sound.Reproducir(); });
}

void BuildRounds(Object& card, setting& s, SoundClick& plus, SoundClick& minus) {
  Object& row = Row(card, "Control de rondas", 240, "settings.rounds");
  Button& less = MakeIconButton(row, "menosbt", RightSlot(286, {kStepButton, kStepButton}), "icons/minus.svg");
  // Starts empty; the number shown is left to `setting`, which gets the label and, below, both
  // buttons.
  s.txtNum = &ValueLabel(row, "txtNum", 174, Theme::Current().gold);
  Button& more = MakeIconButton(row, "masbt", RightSlot(62, {kStepButton, kStepButton}), "icons/plus.svg",
                                ButtonStyle::Primary);
  less.AddListener([&s] { s.RestarRondas(); });
  more.AddListener([&s] { s.AumentarRondas(); });
  OnClick(less, minus);
  OnClick(more, plus);
  s.menosbt = &less;
  s.masbt = &more;
}

void BuildVibration(Object& card, setting& s, SoundClick& click) {
  Object& row = Row(card, "Control de vibracion", 405, "settings.vibration");
  Button& off = MakeIconButton(row, "btvibrateN", RightSlot(286, {kStepButton, kStepButton}), "icons/vibrate_off.svg");
  s.txtVibrate = &ValueLabel(row, "txtVibrate", 174, Theme::Current().text);
  s.txtVibrate->style.size = Theme::Current().textLarge;
  Button& on = MakeIconButton(row, "btvibrateM", RightSlot(62, {kStepButton, kStepButton}), "icons/vibrate_on.svg",
                              ButtonStyle::Success);
  // Both buttons call the same method with no argument, so a tap does not say which side was
  // pressed; what it leads to is up to `setting`.
  for (Button* b : {&off, &on}) {
    b->AddListener([&s] { s.EnableDisableVibration(); });
    OnClick(*b, click);
  }
  s.btvibrateN = &off;
  s.btvibrateM = &on;
}

// A switch's place at the row's end: a clear area that takes the tap, and its button.
Object& SwitchSlot(Object& row, const std::string& name) {
  // The fixed size matters to SwitchFace, which takes its measures from this object. Panel and
  // button sit on the slot, not on a face, so the tap still lands when the faces change places.
  Object& sw = row.AddChild(name, RightSlot(130, {180, 88}));
  Panel& hit = sw.Add<Panel>();
  hit.color = {0, 0, 0, 0};
  hit.raycastTarget = true;
  sw.Add<Button>();
  return sw;
}

// One face of the sound switch: a track, its knob at one end and the state's icon at the other.
Object& SwitchFace(Object& sw, const std::string& name, bool on, const char* onIcon = "icons/sound_on.svg",
                   const char* offIcon = "icons/sound_off.svg") {
  const Theme& t = Theme::Current();
  // For a slot of 180 by 88 the ends are round with a radius of 44, and the knob is 88 - 16 = 72
  // wide, centred 8 + 36 = 44 from its end. That leaves 8 units of track around it.
  Vec2 size = sw.Size();
  Panel& track = MakePanel(sw, name, RectLayout::Fill(), on ? t.success : t.surface, size.y / 2);
  track.topColor = on ? Color::Hex(0x4BE08F) : t.surfaceRaised;
  track.borderWidth = 2;
  track.borderColor = {1, 1, 1, on ? 0.35f : 0.15f};
  float knob = size.y - 16;
  Vec2 knobAnchor{on ? 1.0f : 0.0f, 0.5f};
  Vec2 knobOffset{on ? -(8 + knob / 2) : 8 + knob / 2, 0};
  Panel& k = MakePanel(track.GetObject(), "Knob", RectLayout::At(knobAnchor, {knob, knob}, knobOffset), t.text, knob / 2);
  k.shadowSize = 6;
  // The end opposite the knob: on the left when on, on the right when off.
  Vec2 iconAnchor{on ? 0.0f : 1.0f, 0.5f};
  Vec2 iconOffset{on ? size.y * 0.55f : -size.y * 0.55f, 0};
  Image& icon = MakeImage(track.GetObject(), "Icon", RectLayout::At(iconAnchor, {size.y * 0.6f, size.y * 0.6f}, iconOffset),
                          on ? onIcon : offIcon);
  icon.color = on ? t.text : t.textMuted;
  return track.GetObject();
}

void BuildSoundSwitch(Object& card, Soundcontrol& control, SoundClick& click) {
  Object& row = Row(card, "Control de sonido", 570, "settings.music");
  Object& sw = SwitchSlot(row, "Sound Switch");
  // Dereferenced without a test because SwitchSlot has just added the button.
  Button& b = *sw.Get<Button>();
  // The two faces fill the same slot, one over the other. Nothing here hides either of them: which
  // one shows is for `control` to set.
  control.SoundOn = &SwitchFace(sw, "SoundOn", true);
  control.SoundOff = &SwitchFace(sw, "SoundOff", false);
  b.AddListener([&control] { control.SiwchSound(); });
  OnClick(b, click);
}

// Fair turns: the bottle stops only on the players with the fewest turns so far ("turnosAzar" 1 is off).
class FairTurnsSwitch : public Behaviour {
 public:
  Object* onFace = nullptr;
  Object* offFace = nullptr;
  // Reads the store again at each opening, so the faces follow a value changed elsewhere.
  void OnEnable() override { Show(); }
  void Toggle() {
    // On() is read before the write, so on stores 1 and off stores 0.
    Prefs().SetInt(keys::turnosAzar, On() ? 1 : 0);
    Show();
  }

 private:
  // Any value but 1 counts as on, so a store without the key, which reads 0, starts with fair
  // turns on.
  bool On() { return Prefs().GetInt(keys::turnosAzar) != 1; }
  void Show() {
    // BuildFairTurns adds the component first and sets its faces afterwards, so a call in between
    // finds them null.
    if (onFace) onFace->SetActive(On());
    if (offFace) offFace->SetActive(!On());
  }
};

void BuildFairTurns(Object& card, SoundClick& click) {
  Object& row = Row(card, "Control de turnos", 735, "settings.fairTurns");
  Object& sw = SwitchSlot(row, "Turnos Switch");
  Button& b = *sw.Get<Button>();
  auto& fair = sw.Add<FairTurnsSwitch>();
  fair.onFace = &SwitchFace(sw, "TurnosOn", true, "icons/check.svg", "icons/players.svg");
  fair.offFace = &SwitchFace(sw, "TurnosOff", false, "icons/check.svg", "icons/spin.svg");
  b.AddListener([&fair] { fair.Toggle(); });
  OnClick(b, click);
}

// Grows the card from 0.86 of its size to full; OutBack runs slightly past the end and settles
// back. The clip is in place before PopOnOpen is added, because that component plays it by name.
void AddPop(Object& card) {
  auto& anim = card.Add<Animation>();
  AnimationClip open;
  open.name = "open";
  open.tweens.push_back(Tween::Scale(0.86f, 1, 0.22f, Ease::OutBack));
  anim.AddClip(open);
  card.Add<PopOnOpen>();
}

}  // namespace

Object& BuildSettingsPanel(Object& parent) {
  const Theme& t = Theme::Current();
  Object& panel = parent.AddChild("Panel Settings", RectLayout::Fill());
  MakeVeil(panel, "Veil");
  Panel& cardPanel = MakeCard(panel, "Settings Card", RectLayout::At({0.5f, 0.5f}, kCardSize));
  Object& card = cardPanel.GetObject();
  AddPop(card);

  // Beside the panel, not in it: hiding the panel would cut off the click of its close control.
  SoundClick& click = AddSoundClick(parent, "Settings Click", sound::Click);
  SoundClick& plus = AddSoundClick(parent, "Settings Plus", sound::Plus);
  SoundClick& minus = AddSoundClick(parent, "Settings Minus", sound::Minus);

  Image& gear = MakeImage(card, "Icon", RectLayout::At({0.5f, 1}, {60, 60}, {0, -56}), "icons/settings.svg");
  gear.color = t.gold;
  Label& title = MakeLabel(card, "Title", RectLayout::At({0.5f, 1}, {420, 64}, {0, -114}), "", t.textTitle, t.text, true);
  title.style.shadowOffset = {0, -3};
  Translate(title, "settings.title");
  Button& close = MakeIconButton(card, "Close Settings", RectLayout::At({1, 1}, {76, 76}, {-58, -58}), "icons/close.svg",
                                 ButtonStyle::Ghost);

  // The components sit on the card, which also holds the buttons whose listeners refer to them, so
  // they share one lifetime.
  auto& rounds = card.Add<setting>();
  BuildRounds(card, rounds, plus, minus);
  BuildVibration(card, rounds, click);
  BuildSoundSwitch(card, card.Add<Soundcontrol>(), click);
  BuildFairTurns(card, click);

  // The second page: fresh prompts, the language and the looks.
  Object& more = BuildExtraSettingsPanel(parent);
  Button& moreButton = MakeTextButton(card, "Mas Ajustes", RectLayout::At({0.5f, 1}, {kRowWidth, 96}, {0, -900}), "extras.more",
                                      ButtonStyle::Secondary);
  // The first page stays open beneath, so closing the second returns to it unless a change of
  // looks loads the menu again.
  OnTap(moreButton, &click, [&more] { more.SetActive(true); });

  Button& done = MakeButton(card, "Done Settings", RectLayout::At({0.5f, 0}, {360, 96}, {0, 98}), "");
  // The button is made with no text and its label translated afterwards, the way the title is.
  Translate(*ButtonText(done.GetObject()), "settings.done");
  // Which build this is, for a player writing in about a problem: small, under the card's last control.
  Label& version = MakeLabel(card, "Version", RectLayout::At({0.5f, 0}, {300, 26}, {0, 24}),
                             std::string("BRINDALIA ") + kBrindaliaVersion, 19, t.textMuted);
  version.style.wrap = false;
  // Back hides the panel as the two buttons below do, but without the click. Closing stores
  // nothing: the fair turns switch has already written its value at the tap.
  CloseOnBack(panel, [&panel] { panel.SetActive(false); });
  for (Button* b : {&close, &done}) {
    b->AddListener([&panel] { panel.SetActive(false); });
    OnClick(*b, click);
  }
  // Hidden once everything is built, so that the first opening is a real change to active and runs
  // the OnEnable methods with their widgets in place.
  panel.SetActive(false);
  return panel;
}
