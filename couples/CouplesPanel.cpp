/*
 * Builds the couples panel in code: a modal card with tabs for the name lists, the quick lists and
 * the set-up, and the controller that switches between them. The builders create the widgets, hand
 * pointers to the components that act on them, and tie taps to those components. The pages share
 * their names through the preferences, so showing a page makes it read them again. Small watcher
 * components compare stored choices with the screen in `LateUpdate` and repaint what depends on
 * them.
 */
#include "couples/CouplesPanel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Numbers.h"
#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "couples/AddMyH.h"
#include "couples/AnadirHyM.h"
#include "couples/ComproPlay.h"
#include "couples/CouplePresets.h"
#include "couples/InputPareja.h"
#include "couples/dataHbutton.h"
#include "couples/dataMbutton.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/ResourceDir.h"
#include "game-ui/AdultsOnly.h"
#include "game-ui/BackKey.h"
#include "game-ui/LabelTable.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/SoundClick.h"
#include "game-ui/TraductorMult.h"
#include "game-ui/animatorPanel.h"

using namespace engine;

namespace {

constexpr Vec2 kCardSize{660, 1180};
constexpr float kPagesTop = 262;  // the pages start below the tabs and the level row
// The one length limit for names, used by the fields of all three pages so that a name typed on
// one fits the others.
constexpr int kMaxName = 20;
constexpr Vec2 kRowSize{290, 62};
constexpr float kRowGap = 8;

// The two lists' accents, as texts and outlines on the dark card.
constexpr Color kWomanTop = Color::Hex(0xFF8FAB), kManTop = Color::Hex(0x6EC6FF);

// A fill under a text: from its top to its bottom dark enough for white text at 4.5:1, and its high
// contrast form (deep, under white text at 7:1 or more, outlined in white).
struct Fill {
  Color top, bottom, deep;
};
constexpr Fill kWomanFill{Color::Hex(0xD6246A), Color::Hex(0xB0124F), Color::Hex(0x5C0A2E)};
constexpr Fill kManFill{Color::Hex(0x2A73C9), Color::Hex(0x1C5DB8), Color::Hex(0x0A2A5E)};
constexpr Fill kDaringFill{Color::Hex(0xCC3338), Color::Hex(0xA8252A), Color::Hex(0x7A0A0E)};
constexpr Fill kAnyFill{Color::Hex(0x8E4FE0), Color::Hex(0x5B2A9E), Color::Hex(0x3A1452)};
// A bright fill under dark text.
constexpr Fill kTurnsFill{Color::Hex(0xFFD84D), Color::Hex(0xC79A00), Color::Hex(0xFFD84D)};

// Paints a panel in a fill and its text (if any) in the ink that reads on it.
void Paint(Panel& p, Label* text, const Fill& fill) {
  const Theme& t = Theme::Current();
  // High contrast gives both ends the same colour, which turns the gradient into a flat fill.
  p.topColor = t.highContrast ? fill.deep : fill.top;
  p.color = t.highContrast ? fill.deep : fill.bottom;
  // Outside high contrast the border is left as it was; a caller that wants none must clear it, as
  // `Pick` does.
  if (t.highContrast) {
    p.borderWidth = 3;
    p.borderColor = t.text;
  }
  if (!text) return;
  // The ink is chosen against the bottom colour, so the top of a fill has to suit the same ink.
  // Dark ink drops its shadow.
  text->style.color = t.InkOn(p.color);
  text->style.shadowOffset = text->style.color == t.textDark ? Vec2{0, 0} : Vec2{0, -2};
}

// A point of a page, from its top edge.
RectLayout FromTop(float x, float fromTop, Vec2 size) { return RectLayout::At({0.5f, 1}, size, {x, -fromTop}); }
// Up is positive here, so the distance goes in unchanged, while `FromTop` turns it negative. Both
// place the middle of the box: a box 528 high whose top edge is 180 down sits at 180 + 264.
RectLayout FromBottom(float x, float fromBottom, Vec2 size) { return RectLayout::At({0.5f, 0}, size, {x, fromBottom}); }

// A label key's text in the device's language, for texts that are not labels of their own (placeholders).
std::string Text(Object& anywhere, const std::string& key) {
  Platform& platform = anywhere.GetScene().GetEngine().GetPlatform();
  // Without a device to ask, the text comes in English.
  GameLanguage language = platform.device ? CurrentLanguage(*platform.device) : GameLanguage::English;
  return LabelTable::Shipped(ResourceDir() + "/content").Text(key, language);
}

// A pill that is either picked (in its colours) or not (a ghost outline).
void Pick(Button* b, bool picked, const Fill& fill) {
  if (!b) return;
  auto* p = b->GetObject().Get<Panel>();
  if (!p) return;
  const Theme& t = Theme::Current();
  // Set in both states, because the same button goes back and forth between them.
  p->shadowSize = picked ? t.shadow * 0.6f : 0;
  if (picked) {
    Paint(*p, ButtonText(b->GetObject()), fill);
    // A ghost has a border 2 wide that `Paint` does not remove in normal contrast. In high
    // contrast the white one from `Paint` must stay.
    if (!t.highContrast) p->borderWidth = 0;
    return;
  }
  p->topColor = Color{1, 1, 1, 0.10f};
  p->color = Color{1, 1, 1, 0.05f};
  p->borderWidth = t.highContrast ? 3 : 2;
  if (Label* text = ButtonText(b->GetObject())) {
    text->style.color = t.text;
    text->style.shadowOffset = {0, -2};
  }
}

// A tab of the segmented bar: the open one raised and outlined in gold, the others flat.
void PickTab(Button* b, bool open) {
  if (!b) return;
  auto* p = b->GetObject().Get<Panel>();
  if (!p) return;
  const Theme& t = Theme::Current();
  p->topColor = open ? Color::Lerp(t.surfaceRaised, Color::Hex(0xFFFFFF), 0.12f) : Color{0, 0, 0, 0};
  p->color = open ? t.surfaceRaised : Color{0, 0, 0, 0};
  p->borderWidth = open ? 3 : 0;
  p->borderColor = t.gold.WithAlpha(0.85f);
  p->shadowSize = open ? 8 : 0;
  if (Label* text = ButtonText(b->GetObject())) text->style.color = open ? t.gold : t.textMuted;
}

// Enter in a field does what its add control does, and both leave the typing in the field.
void OnEnter(InputField& field, Button& add, std::function<void()> action) {
  // The field keeps its own copy of the action, so whatever the action refers to must live as long
  // as the field.
  field.onSubmit = std::move(action);
  add.keepsTyping = &field;
}

// Who plays: women and men, or any couple (two teams). The texts that name the two lists follow the
// choice as soon as it is made, on every page.
bool AnyCouple(engine::PreferenceStore& prefs) { return prefs.GetInt(keys::tipoPareja) == 1; }

// Watches the stored couple kind and calls `apply` on its first update and after each change. The
// buttons that store the choice therefore need not know which texts depend on it.
class FollowCoupleKind : public Behaviour {
 public:
  std::function<void(bool any)> apply;
  void LateUpdate() override {
    bool any = AnyCouple(Prefs());
    // `applied_` tells the first update apart: `any_` starts false, which is also a real answer,
    // and without the flag women and men would not be applied at the start.
    if (applied_ && any == any_) return;
    applied_ = true;
    any_ = any;
    if (apply) apply(any);
  }

 private:
  bool applied_ = false, any_ = false;
};

void Follow(Object& o, std::function<void(bool any)> apply) { o.Add<FollowCoupleKind>().apply = std::move(apply); }

// A translated label that reads one key for women and men and another for any couple.
void KeysByKind(Label& label, std::string pairs, std::string any) {
  Follow(label.GetObject(), [&label, pairs = std::move(pairs), any = std::move(any)](bool anyCouple) {
    // The label must have a `TraductorMult`, as this is not tested; a plain label with fixed text
    // cannot be passed here.
    TraductorMult& words = *label.GetObject().Get<TraductorMult>();
    words.SetTexts(LabelTable::Shipped(ResourceDir() + "/content").Get(anyCouple ? any : pairs));
    // Run again after the texts are swapped, so that the label takes its words from the new key.
    words.Start();
  });
}
void KeysByKind(Button& button, std::string pairs, std::string any) {
  if (Label* text = ButtonText(button.GetObject())) KeysByKind(*text, std::move(pairs), std::move(any));
}
// A field's placeholder the same way; `suffix` follows it (a row's number).
void PlaceholderByKind(InputField& field, std::string pairs, std::string any, std::string suffix = "") {
  // The text is looked up at each change of kind and the suffix joined on after it, so a row's "
  // 3" survives the switch.
  Follow(field.GetObject(), [&field, pairs = std::move(pairs), any = std::move(any), suffix = std::move(suffix)](bool anyCouple) {
    field.placeholder = Text(field.GetObject(), anyCouple ? any : pairs) + suffix;
  });
}

// The list editor's rows as the players see them: the women down the left column and the men down the
// right one, each in slot order, the container as tall as the longer column.
class CoupleColumns : public Behaviour {
 public:
  engine::Object* emptyHint = nullptr;
  ScrollView* scroll = nullptr;
  void LateUpdate() override {
    // The columns are worked out from the children on each update, so rows added or removed by the
    // editor need no call to this class.
    std::vector<std::pair<int, Object*>> women, men;
    for (auto& child : GetObject().Children()) {
      // A destroyed row can still be among the children; skipping it lets the rows below close the
      // gap.
      if (child->IsDestroyed()) continue;
      if (auto* w = child->Get<dataMbutton>()) women.push_back({Slot(w->key), child.get()});
      else if (auto* m = child->Get<dataHbutton>()) men.push_back({Slot(m->key), child.get()});
    }
    float width = GetObject().Size().x;
    auto place = [width](std::vector<std::pair<int, Object*>>& rows, float x) {
      // Sorted by number, since as text "M10" would come before "M2". Rows with equal slots keep
      // their order as children.
      std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (std::size_t i = 0; i < rows.size(); ++i) {
        // The middle of row i, downwards from the top: 8 + 31 gives -39 for the first and, with a
        // step of 62 + 8, -109 for the second.
        float y = -kRowGap - (kRowSize.y + kRowGap) * static_cast<float>(i) - kRowSize.y / 2;
        // In a list 620 wide each column is 310 and its row 294, which leaves 8 on either side.
        // The columns' middles are at -155 and 155.
        rows[i].second->layout = RectLayout::At({0.5f, 1}, {width / 2 - 2 * kRowGap, kRowSize.y}, {x, y});
      }
    };
    place(women, -width / 4);
    place(men, width / 4);
    // Three women and five men give 8 + 70 × 5 = 358, the height of the longer column; the gap at
    // the top is counted once.
    float height = kRowGap + (kRowSize.y + kRowGap) * static_cast<float>(std::max(women.size(), men.size()));
    // Hung from the top edge over the full width, so a longer list grows downwards and its first
    // row stays in place.
    GetObject().layout = {{0, 1}, {1, 1}, {0, -height}, {0, 0}, {0.5f, 1}};
    // Follows the rows on the screen, not the stored counts, so the hint and the rows cannot show
    // together.
    if (emptyHint) emptyHint->SetActive(women.empty() && men.empty());
    // A scroll bar only where there is something to scroll.
    if (scroll && scroll->bar) scroll->bar->GetObject().SetActive(scroll->Range() > 0);
  }

 private:
  static int Slot(const std::string& key) {
    // The number starts at the first digit, so "M12" gives 12. A key without digits, or with
    // something unreadable after them, counts as 0 and sorts first.
    std::size_t digits = key.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : engine::WholeNumber(std::string_view(key).substr(digits)).value_or(0);
  }
};

// ---- The name lists ----

Object& MakeListRow(Object& parent, std::string name, bool woman, SoundClick& click) {
  const Theme& t = Theme::Current();
  // Half the height as corner radius makes the row a pill. The place given here is provisional,
  // since `CoupleColumns` lays each row out again.
  Panel& face = MakePanel(parent, std::move(name), RectLayout::At({0.5f, 1}, kRowSize), t.surface, kRowSize.y / 2);
  face.shadowSize = 6;
  Object& row = face.GetObject();
  Label& label = MakeLabel(row, "Nombre", RectLayout::Inset(24, 6, 64, 6), "", 28, t.text, true, HAlign::Left);
  Paint(face, &label, woman ? kWomanFill : kManFill);
  // One line only: a long name shrinks towards the smallest size instead of wrapping out of the
  // row.
  label.style.wrap = false;
  label.style.minSize = 18;
  // Comes after `Paint`, which sets a shadow by the ink and would overwrite this one.
  label.style.shadowOffset = {0, -2};
  Button& remove = MakeIconButton(row, woman ? "Eliminar Mujer" : "Eliminar Hombre",
                                  RectLayout::At({1, 0.5f}, {50, 50}, {-32, 0}), "icons/trash.svg", ButtonStyle::Ghost);
  // Both branches do the same for their list. The component that holds the row's key also tells
  // `CoupleColumns` which column the row belongs to.
  if (woman) {
    auto& data = row.Add<dataMbutton>();
    data.MUI = &label;
    // The action refers to a component on the same row as the button, so the two belong to the
    // same object.
    OnTap(remove, &click, [&data] { data.EliminarM(); });
  } else {
    auto& data = row.Add<dataHbutton>();
    data.HUI = &label;
    OnTap(remove, &click, [&data] { data.EliminarH(); });
  }
  auto& pop = row.Add<Animation>();
  AnimationClip appear;
  // The row grows from 0.6 to full size, going slightly past it before it settles, while it fades
  // in over a shorter time.
  appear.tweens = {Tween::Scale(0.6f, 1, GameSeconds(0.25f), Ease::OutBack), Tween::Fade(0, 1, GameSeconds(0.15f))};
  pop.AddClip(appear);
  pop.playOnStart = true;
  row.Add<CanvasGroup>();
  return row;
}

// A column's heading with its count badge.
Label& Heading(Object& page, const char* name, const std::string& key, float x, Color colour, const char* counter,
               std::string initial) {
  const Theme& t = Theme::Current();
  // Title and badge share the column: for x = -155 the title covers -295 to -75 and the badge -77
  // to -13.
  Label& title = MakeCaption(page, name, FromTop(x - 30, 40, {220, 50}), key, 32, colour, true);
  title.style.wrap = false;
  // Any key other than the women's is treated as the second team's.
  KeysByKind(title, key, key == "couples.women" ? "couples.team1" : "couples.team2");
  Panel& badge = MakePanel(page, std::string(name) + " Cuenta", FromTop(x + 110, 40, {64, 46}), colour, 23);
  badge.shadowSize = 5;
  Label& count = MakeLabel(badge.GetObject(), counter, RectLayout::Fill(4), std::move(initial), 26, t.textDark, true);
  count.style.wrap = false;
  // The count's label is returned, not the title, because the editor has to write the number.
  return count;
}

// The placeholder passed in is only the first text; the list page then ties it to the couple kind
// with `PlaceholderByKind`.
InputField& NameField(Object& page, const char* name, float x, float fromTop, float width, Object& anywhere,
                      const std::string& placeholderKey) {
  InputField& field = MakeInput(page, name, FromTop(x, fromTop, {width, 76}), Text(anywhere, placeholderKey), kMaxName);
  field.cornerRadius = 38;
  field.padding = 22;
  field.style.size = 28;
  return field;
}

void BuildNamesPage(Object& page, CouplesPanel& panel, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& anywhere = page;
  Panel& viewPanel = MakePanel(page, "Lista Parejas", FromTop(0, 180 + 264, {620, 528}), {0, 0, 0, 0.2f}, t.radius);
  Object& view = viewPanel.GetObject();
  // Cuts off the rows that are scrolled beyond the view, which would otherwise show over the
  // fields and the play button.
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  // Starts without height; `CoupleColumns` gives it one from its rows.
  Object& content = view.AddChild(AddMyH::kObjectName, {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
  scroll.content = &content;
  auto& editor = content.Add<AddMyH>();
  panel.editor = &editor;
  // The editor gets a recipe instead of a finished row and can make one for each name. `click` is
  // held by reference and must outlive the editor.
  editor.rowM = {kRowSize, [&click](Object& parent, std::string name) -> Object& {
                   return MakeListRow(parent, std::move(name), true, click);
                 }};
  editor.rowH = {kRowSize, [&click](Object& parent, std::string name) -> Object& {
                   return MakeListRow(parent, std::move(name), false, click);
                 }};
  auto& columns = content.Add<CoupleColumns>();
  columns.scroll = &scroll;
  // Lies in the view but outside the scrolled content, so `CoupleColumns` does not meet it among
  // the rows and it stays put.
  Object& empty = view.AddChild("Lista Vacia", RectLayout::Fill());
  Image& icon = MakeImage(empty, "Icono", RectLayout::At({0.5f, 0.5f}, {140, 140}, {0, 80}), "icons/couples.svg");
  icon.color = t.textMuted.WithAlpha(0.45f);
  KeysByKind(MakeCaption(empty, "Texto", RectLayout::At({0.5f, 0.5f}, {500, 120}, {0, -70}), "couples.list.empty",
                         t.textBody, t.textMuted),
             "couples.list.empty", "couples.list.empty.any");
  columns.emptyHint = &empty;
  // Beside the view, not in it, so that the mask does not cut it. It is 488 high against 528, 20
  // short at each end, which clears the rounded corners.
  Object& barObject = page.AddChild("Barra Parejas", FromTop(300, 180 + 264, {8, 488}));
  auto& bar = barObject.Add<ScrollBar>();
  bar.vertical = true;
  bar.handleColor = t.gold.WithAlpha(0.8f);
  bar.trackColor = {1, 1, 1, 0.08f};
  scroll.bar = &bar;

  editor.totalM = &Heading(page, "Titulo Mujeres", "couples.women", -155, kWomanTop, "totalM", "0");
  editor.totalH = &Heading(page, "Titulo Hombres", "couples.men", 155, kManTop, "totalH", "0");

  // Each half holds a field and its button edge to edge: the women's field covers -303 to -77 and
  // its button -78 to -6. The men's pair runs from 7 to 304.
  editor.inputM = &NameField(page, "inputM", -190, 112, 226, anywhere, "couples.woman.placeholder");
  editor.inputH = &NameField(page, "inputH", 120, 112, 226, anywhere, "couples.man.placeholder");
  PlaceholderByKind(*editor.inputM, "couples.woman.placeholder", "couples.name.placeholder");
  PlaceholderByKind(*editor.inputH, "couples.man.placeholder", "couples.name.placeholder");
  Button& addM = MakeIconButton(page, "Añadir Mujer", FromTop(-42, 112, {72, 72}), "icons/plus.svg", ButtonStyle::Primary);
  Button& addH = MakeIconButton(page, "Añadir Hombre", FromTop(268, 112, {72, 72}), "icons/plus.svg", ButtonStyle::Primary);
  // Only the men's button is repainted. It shows an icon, so there is no text to give an ink.
  if (auto* p = addH.GetObject().Get<Panel>()) Paint(*p, nullptr, kManFill);
  OnTap(addM, &click, [&editor] { editor.AñadirM(); });
  OnTap(addH, &click, [&editor] { editor.AñadirH(); });
  OnEnter(*editor.inputM, addM, [&editor] { editor.AñadirM(); });
  OnEnter(*editor.inputH, addH, [&editor] { editor.AñadirH(); });

  KeysByKind(MakeCaption(page, "Pista Parejas", FromBottom(0, 180, {600, 40}), "couples.list.hint", t.textSmall, t.textMuted),
             "couples.list.hint", "couples.list.hint.any");
  Button& play = MakeTextButton(page, "Jugar Parejas", FromBottom(0, 92, {460, 104}), "couples.play", ButtonStyle::Primary);
  // Goes by the level chosen in the header and does not count the names, unlike the quick page's
  // button. The editor gets this button too.
  OnTap(play, &click, [&panel] { panel.Jugar(); });
  editor.playButton = &play;
}

// ---- The quick lists ----

struct QuickParts {
  // The widgets of one quick panel, handed back because both panels feed a single `AñadirHyM` that
  // needs the fields, views and counts of each.
  InputField* field = nullptr;
  Label* view = nullptr;
  Label* women = nullptr;
  Label* men = nullptr;
};

// A count over a corner of a switch button.
Label& SwitchCount(Object& page, const char* name, float x) {
  // For the left button, which covers -290 to -10, the badge sits at -28 and laps over its upper
  // right corner.
  Panel& badge = MakePanel(page, std::string(name) + " Fondo", FromTop(x + 122, 24, {58, 42}), Theme::Current().gold, 21);
  badge.shadowSize = 5;
  Label& l = MakeLabel(badge.GetObject(), name, RectLayout::Fill(3), "0", 24, Theme::Current().textDark, true);
  l.style.wrap = false;
  return l;
}

// Called once for the normal and once for the daring panel. The object names differ between the
// two, as both sit under one page where parts are found by name.
QuickParts BuildQuickPanel(Object& panel, bool daring, AñadirHyM& quick, ComproPlay& check, SoundClick& click) {
  const Theme& t = Theme::Current();
  QuickParts parts;
  parts.women = &SwitchCount(panel, daring ? "totalMujerExtremoP" : "totalMujerNormal", -150);
  parts.men = &SwitchCount(panel, daring ? "totalHombreExtremoP" : "totalHombreNormal", 150);
  // The field and the view lie over the shared pictures of the chosen list.
  InputField& field = MakeInput(panel, daring ? "Text Input Extremo" : "Text Input", FromTop(-50, 150, {480, 92}),
                                Text(panel, "couples.quick.placeholder"), kMaxName);
  // Clear and without a border, so the picture below serves as the field's frame and can change
  // with the list.
  field.color = {0, 0, 0, 0};
  field.borderWidth = 0;
  field.cornerRadius = 46;
  field.padding = 30;
  parts.field = &field;
  // The order matters: adding reads the field, the refresh then shows the new name, and the field
  // is emptied last. The refresh itself only empties the part named "Text Input", so the daring
  // field relies on the last step.
  auto add = [&quick, &field, daring] {
    if (daring) quick.AñadeMoHExtremo();
    else quick.AñadeMoH();
    quick.MosMyHCreados();
    field.SetText("");
  };
  Button& plus = MakeIconButton(panel, daring ? "Añadir Rapido Extremo" : "Añadir Rapido", FromTop(250, 150, {92, 92}),
                                "icons/plus.svg", daring ? ButtonStyle::Danger : ButtonStyle::Primary);
  OnTap(plus, &click, add);
  OnEnter(field, plus, add);
  Label& view = MakeLabel(panel, daring ? "showtxtExtreme" : "showTxt", FromTop(0, 414, {556, 370}), "", 30,
                          t.text, true, HAlign::Left);
  view.style.vAlign = VAlign::Top;
  view.style.minSize = 16;
  view.style.lineSpacing = 1.18f;
  parts.view = &view;

  // A failed play check shakes a line that says what is missing.
  Label& need = MakeCaption(panel, "Aviso Rapido", FromBottom(0, 168, {600, 36}), "couples.quick.need", t.textSmall,
                            t.gold, true);
  auto& group = need.GetObject().Add<CanvasGroup>();
  // Invisible until a check fails; the animation brings the line in and takes it out again.
  group.alpha = 0;
  auto& warn = need.GetObject().Add<Animation>();
  AnimationClip shake;
  // The line fades in while it swings from -18 to 18 in 0.06 s. The second move waits those 0.06 s
  // and brings it back to 0. The fade out waits 2.5 s and takes 0.5 s, so the line is gone after 3
  // s.
  shake.tweens = {Tween::Fade(0, 1, GameSeconds(0.1f)), Tween::Move({-18, 0}, {18, 0}, GameSeconds(0.06f)),
                  Tween::Move({18, 0}, {0, 0}, GameSeconds(0.06f), Ease::OutQuad, GameSeconds(0.06f)),
                  Tween::Fade(1, 0, GameSeconds(0.5f), Ease::Linear, GameSeconds(2.5f))};
  warn.AddClip(shake);
  // Each check plays the line of its own panel, so the warning shows where the button was tapped.
  check.inputFiel = &warn;
  check.Extremo = daring;
  Button& play = MakeTextButton(panel, daring ? "Jugar Rapido Extremo" : "Jugar Rapido", FromBottom(0, 92, {460, 104}),
                                daring ? "couples.play.daring" : "couples.play.normal",
                                daring ? ButtonStyle::Danger : ButtonStyle::Primary);
  OnTap(play, &click, [&check] { check.ComproGame(); });
  return parts;
}

Object& BuildClearQuestion(Object& root, AñadirHyM& quick, SoundClick& click) {
  Modal modal = MakeModal(root, "Panel Borrar Parejas", {580, 460});
  CloseOnBack(modal);
  ModalIcon(modal.card, "icons/trash.svg", 96, 110);
  ModalTitle(modal.card, "couples.clear.title", 196, 500);
  KeysByKind(ModalBody(modal.card, "couples.clear.text", 236, 80, 500), "couples.clear.text", "couples.clear.text.any");
  // `modal` is a local that ends with this function. The pointer to the closer is copied out so
  // that the button actions do not refer to it.
  animatorPanel* closer = &modal.closer;
  Button& keep = MakeTextButton(modal.card, "Conservar", RectLayout::At({0.5f, 0}, {240, 92}, {-130, 70}),
                                "couples.clear.keep", ButtonStyle::Secondary);
  OnTap(keep, &click, [closer] { closer->BackAnimation(); });
  Button& clear = MakeTextButton(modal.card, "Borrar", RectLayout::At({0.5f, 0}, {240, 92}, {130, 70}),
                                 "couples.clear.yes", ButtonStyle::Danger);
  // Clearing touches only the store, so the view and the counts are refreshed before the question
  // closes.
  OnTap(clear, &click, [&quick, closer] {
    quick.EliminarMyH();
    quick.MosMyHCreados();
    closer->BackAnimation();
  });
  return modal.root;
}

// The switch's chosen side in its colours, the other a ghost whose text still reads: it is a control.
class QuickSwitchLook : public Behaviour {
 public:
  AñadirHyM* quick = nullptr;
  Button* women = nullptr;
  Button* men = nullptr;
  void LateUpdate() override {
    if (!quick || !women || !men) return;
    // `shown_` starts at -1, which is neither false nor true, so the first update paints. After
    // that the buttons are repainted only when the chosen list changes.
    if (shown_ == static_cast<int>(quick->HyM)) return;
    shown_ = quick->HyM;
    Pick(women, quick->HyM, kWomanFill);
    Pick(men, !quick->HyM, kManFill);
  }

 private:
  int shown_ = -1;
};

void BuildQuickPage(Object& page, Object& root, CouplesPanel& panel, SoundClick& click) {
  // Must be a direct child of the page: `AñadirHyM` looks its parts up from its parent.
  Object& holder = page.AddChild("AñadirHyM");
  auto& quick = holder.Add<AñadirHyM>();
  panel.quick = &quick;
  quick.inputMu = LoadArt(page, "couples/field_woman.svg");
  quick.inputHom = LoadArt(page, "couples/field_man.svg");
  quick.panelMu = LoadArt(page, "couples/view_woman.svg");
  quick.panelHom = LoadArt(page, "couples/view_man.svg");

  // The beat grows to 1.06 in half a second and comes back the same way. It is not set to play on
  // start; `Look` starts and stops it.
  auto pulse = [](Object& o) {
    auto& a = o.Add<Animation>();
    AnimationClip beat;
    beat.wrap = AnimationClip::Wrap::PingPong;
    beat.tweens = {Tween::Scale(1.0f, 1.06f, GameSeconds(0.5f), Ease::InOutSine)};
    a.AddClip(beat);
  };
  // `Look` finds this button, its twin and the two pictures below by these exact names; a renamed
  // one would silently stop following the switch.
  Button& women = MakeTextButton(page, "Button Change Mujer", FromTop(-150, 46, {280, 72}), "couples.women");
  KeysByKind(women, "couples.women", "couples.team1");
  pulse(women.GetObject());
  Button& men = MakeTextButton(page, "Button Change Hombre", FromTop(150, 46, {280, 72}), "couples.men");
  KeysByKind(men, "couples.men", "couples.team2");
  pulse(men.GetObject());
  auto& look = page.AddChild("Vista Interruptor").Add<QuickSwitchLook>();
  look.quick = &quick;
  look.women = &women;
  look.men = &men;
  OnTap(women, &click, [&quick] { quick.CambiarAMujer(); });
  OnTap(men, &click, [&quick] { quick.CambiarAHombre(); });

  Image& field = MakeImage(page, "InputField General HyM", FromTop(-50, 150, {480, 92}), "");
  // The women's picture first, to match `HyM`, which starts true.
  field.sprite = quick.inputMu;
  Image& viewBack = MakeImage(page, "Combo Tex view HyM", FromTop(0, 414, {600, 400}), "");
  viewBack.sprite = quick.panelMu;
  // Lets the picture stretch to the view's box instead of keeping its own proportions.
  viewBack.preserveAspect = false;

  // One check for each panel, since the level it starts and the line it shakes are fields of the
  // check.
  ComproPlay& normalCheck = page.AddChild("ComproPlay Normal").Add<ComproPlay>();
  ComproPlay& daringCheck = page.AddChild("ComproPlay Extremo").Add<ComproPlay>();
  // Added after the two pictures, which both panels share, so that their fields and names lie on
  // top.
  Object& normal = page.AddChild("Panel Rapido Normal", RectLayout::Fill());
  Object& daring = page.AddChild("Panel Rapido Extremo", RectLayout::Fill());
  QuickParts n = BuildQuickPanel(normal, false, quick, normalCheck, click);
  QuickParts d = BuildQuickPanel(daring, true, quick, daringCheck, click);
  quick.inputextHyM = n.field;
  quick.inputextHyMExtremo = d.field;
  quick.showTxt = n.view;
  quick.showtxtExtreme = d.view;
  quick.totalMujerNormal = n.women;
  quick.totalHombreNormal = n.men;
  quick.totalMujerExtremoP = d.women;
  quick.totalHombreExtremoP = d.men;
  panel.quickNormal = &normal;
  panel.quickDaring = &daring;

  // The quick lists write the same names as the lists, from the first place on.
  MakeCaption(page, "Nota Rapido", FromTop(0, 644, {600, 52}), "couples.quick.note", 21, Theme::Current().textMuted);
  // Built on the root and not on this page, so the question covers the whole card.
  Object& question = BuildClearQuestion(root, quick, click);
  Button& clear = MakeTextButton(page, "Borrar Listas", FromTop(0, 702, {300, 58}), "couples.quick.clear",
                                 ButtonStyle::Ghost);
  if (Label* text = ButtonText(clear.GetObject())) text->style.size = 24;
  OnTap(clear, &click, [&question] { question.SetActive(true); });
}

// ---- The set-up ----

constexpr float kSetupCountsY = 146;  // the counts and their buttons, from the page's top
// With ten rows the last is centred at 206 + 50 × 9 = 656 and ends at 678. The turns button, 46
// high at 714, starts at 691, so a larger step or another row would run into it.
constexpr float kSetupRowsY = 206, kSetupRowStep = 50, kSetupRowHeight = 44;
constexpr float kSetupTurnsY = 714;

Button& CountButton(Object& page, const char* name, float x, const char* icon, SoundClick& click,
                    std::function<void()> action) {
  Button& b = MakeIconButton(page, name, FromTop(x, kSetupCountsY, {58, 58}), icon, ButtonStyle::Secondary);
  OnTap(b, &click, std::move(action));
  return b;
}

// Who plays, and whether women and men take turns at the dare; any couple always does.
class CoupleKindLook : public Behaviour {
 public:
  Button* pairs = nullptr;
  Button* any = nullptr;
  Button* turns = nullptr;
  Object* turnsAlways = nullptr;
  void LateUpdate() override {
    // Read anew on each update: the tap actions only write the preference, and the look follows
    // from the stored value.
    bool anyCouple = AnyCouple(Prefs());
    Pick(pairs, !anyCouple, kWomanFill);
    Pick(any, anyCouple, kAnyFill);
    // The button and the caption share one place and exactly one may show. Equal values mean the
    // button is in the wrong state, and only then is it switched.
    if (turns && turns->GetObject().ActiveSelf() == anyCouple) turns->GetObject().SetActive(!anyCouple);
    if (turnsAlways && turnsAlways->ActiveSelf() != anyCouple) turnsAlways->SetActive(anyCouple);
    Pick(turns, Prefs().GetInt(keys::alternarPareja) == 1, kTurnsFill);
  }
};

void BuildCoupleKind(Object& names, SoundClick& click) {
  const Theme& t = Theme::Current();
  auto& look = names.AddChild("Vista Tipo Pareja").Add<CoupleKindLook>();
  look.pairs = &MakeTextButton(names, "Tipo Mujeres Hombres", FromTop(-152, 34, {296, 52}), "couples.kind.pairs",
                               ButtonStyle::Ghost);
  look.any = &MakeTextButton(names, "Tipo Cualquier Pareja", FromTop(152, 34, {296, 52}), "couples.kind.any",
                             ButtonStyle::Ghost);
  for (Button* b : {look.pairs, look.any})
    if (Label* text = ButtonText(b->GetObject())) text->style.size = 24;
  // 0 stands for women and men and 1 for any couple; `AnyCouple` takes everything but 1 as women
  // and men.
  OnTap(*look.pairs, &click, [&look] { look.Prefs().SetInt(keys::tipoPareja, 0); });
  OnTap(*look.any, &click, [&look] { look.Prefs().SetInt(keys::tipoPareja, 1); });
  look.turns = &MakeTextButton(names, "Turnos Parejas", FromTop(0, kSetupTurnsY, {560, 46}), "couples.turns",
                               ButtonStyle::Ghost);
  if (Label* text = ButtonText(look.turns->GetObject())) text->style.size = 22;
  OnTap(*look.turns, &click, [&look] {
    // Only a stored 1 counts as on, so an unset or odd value turns into 1 at the first tap.
    look.Prefs().SetInt(keys::alternarPareja, look.Prefs().GetInt(keys::alternarPareja) == 1 ? 0 : 1);
  });
  look.turnsAlways = &MakeCaption(names, "Turnos Siempre", FromTop(0, kSetupTurnsY, {560, 46}), "couples.turns.any",
                                  t.textSmall, t.textMuted).GetObject();
  // Hidden to begin with, so that it does not lie over the turns button before the first update.
  look.turnsAlways->SetActive(false);
}

void BuildSetupNames(Object& names, InputPareja& setup, SoundClick& click) {
  const Theme& t = Theme::Current();
  BuildCoupleKind(names, click);
  Label& women = MakeCaption(names, "Titulo Mujeres", FromTop(-155, 92, {290, 44}), "couples.women", 30, kWomanTop, true);
  women.style.wrap = false;
  KeysByKind(women, "couples.women", "couples.team1");
  Label& men = MakeCaption(names, "Titulo Hombres", FromTop(155, 92, {290, 44}), "couples.men", 30, kManTop, true);
  men.style.wrap = false;
  KeysByKind(men, "couples.men", "couples.team2");
  auto count = [&](const char* name, float x) {
    // "3/10" only fills the label until the set-up writes the real count.
    Label& l = MakeLabel(names, name, FromTop(x, kSetupCountsY, {120, 52}), "3/10", 30, t.text, true);
    l.style.wrap = false;
    return &l;
  };
  setup.NumMujer = count("NumMujer", -155);
  setup.NumHombre = count("NumHombre", 155);
  // The count changes first and `GenerarLisHoM` runs after it; all four buttons keep to this
  // order.
  setup.ButtonMujeresMenos = &CountButton(names, "ButtonMujeresMenos", -262, "icons/minus.svg", click, [&setup] {
    setup.MenosMujeres();
    setup.GenerarLisHoM();
  });
  setup.ButtonMujeresMas = &CountButton(names, "ButtonMujeresMas", -48, "icons/plus.svg", click, [&setup] {
    setup.MasMujeres();
    setup.GenerarLisHoM();
  });
  setup.ButtonHombresMenos = &CountButton(names, "ButtonHombresMenos", 48, "icons/minus.svg", click, [&setup] {
    setup.MenosHombres();
    setup.GenerarLisHoM();
  });
  setup.ButtonHombresMas = &CountButton(names, "ButtonHombresMas", 262, "icons/plus.svg", click, [&setup] {
    setup.MasHombres();
    setup.GenerarLisHoM();
  });
  // All the rows are built once, up to the largest count. The set-up gets the row objects along
  // with the fields, so it can show and hide rows without building any.
  for (int k = 0; k < InputPareja::kMaxCount; ++k) {
    float fromTop = kSetupRowsY + kSetupRowStep * static_cast<float>(k);
    std::string n = std::to_string(k + 1);
    for (bool isWoman : {true, false}) {
      // Row and field need different names: the first woman's row is "M1obj" and her field "M1".
      Object& row = names.AddChild((isWoman ? "M" : "H") + n + "obj", FromTop(isWoman ? -155 : 155, fromTop, {296, kSetupRowHeight}));
      InputField& field = MakeInput(row, (isWoman ? "M" : "H") + n, RectLayout::Fill(), "", kMaxName);
      // The field is made with an empty placeholder; this fills it in, with the row's number at
      // the end.
      PlaceholderByKind(field, isWoman ? "couples.woman.placeholder" : "couples.man.placeholder",
                        isWoman ? "couples.name.placeholder" : "couples.name.placeholder", " " + n);
      field.cornerRadius = kSetupRowHeight / 2;
      field.padding = 16;
      field.style.size = 24;
      field.borderColor = (isWoman ? kWomanTop : kManTop).WithAlpha(0.45f);
      (isWoman ? setup.M : setup.H)[k] = &field;
      (isWoman ? setup.Mobj : setup.Hobj)[k] = &row;
      // Only the smallest allowed number of rows shows at first.
      row.SetActive(k < InputPareja::kMinCount);
    }
  }
  // Under the tenth row and the turns, clear of both.
  MakeCaption(names, "Pista Nombres", FromBottom(0, 160, {t.textScale > 1 ? 640.0f : 600.0f, 30 * t.textScale}), "couples.setup.hint", t.textSmall, t.textMuted);
  Button& next = MakeTextButton(names, "Continuar Parejas", FromBottom(0, 92, {460, 104}), "couples.setup.next",
                                ButtonStyle::Primary);
  OnTap(next, &click, [&setup] { setup.AñadirMujeresHombres(); });
}

void PromptSlot(Object& list, int n, bool dare, InputPareja& setup, const std::string& placeholder) {
  const Theme& t = Theme::Current();
  // Slots count from 0 in the arrays and from 1 in names and on the screen, so n = 0 is "iRP1" and
  // shows "1".
  std::string number = std::to_string(n + 1);
  // No position is given, because the list's `ColumnLayout` stacks the rows.
  Object& row = list.AddChild(std::string(dare ? "Reto " : "Verdad ") + number, RectLayout::At({0.5f, 1}, {600, 60}));
  Label& index = MakeLabel(row, "Numero", RectLayout::At({0, 0.5f}, {44, 44}, {22, 0}), number, 22,
                           dare ? Color::Hex(0xFF6FA3) : Color::Hex(0x5EE7F7), true);
  index.style.wrap = false;
  InputField& field = MakeInput(row, (dare ? "iRP" : "iVP") + number, RectLayout::Inset(50, 2, 0, 2), "", 120);
  field.cornerRadius = 28;
  field.padding = 18;
  field.style.size = 22;
  // The preset shows in the field while nothing is typed over it.
  Label& shown = MakeLabel(field.GetObject(), (dare ? "PRP" : "PVP") + number, RectLayout::Inset(18, 4, 18, 4),
                           placeholder, 22, t.textMuted, false, HAlign::Left);
  shown.style.wrap = false;
  shown.style.minSize = 14;
  (dare ? setup.iRP : setup.iVP)[n] = &field;
  (dare ? setup.PRP : setup.PVP)[n] = &shown;
}

// Hides each preset while its field holds typed text.
class PresetsFollowTyping : public Behaviour {
 public:
  InputPareja* setup = nullptr;
  void LateUpdate() override {
    if (!setup) return;
    // Every slot is compared on each update, so text set by code hides the preset just as typed
    // text does.
    for (int n = 0; n < InputPareja::kSlots; ++n) {
      Follow(setup->iRP[n], setup->PRP[n]);
      Follow(setup->iVP[n], setup->PVP[n]);
    }
  }

 private:
  // Within this class the name means this function and hides the free `Follow` above. Slots that
  // are not filled in yet are passed over.
  static void Follow(InputField* field, Label* preset) {
    if (!field || !preset) return;
    bool shown = field->text.empty();
    if (preset->GetObject().ActiveSelf() != shown) preset->GetObject().SetActive(shown);
  }
};

void BuildSetupPrompts(Object& prompts, InputPareja& setup, SoundClick& click) {
  const Theme& t = Theme::Current();
  Label& title = MakeCaption(prompts, "Titulo Retos", FromTop(0, 34, {600, 48}), "couples.setup.promptsTitle", 32,
                             t.text, true);
  title.style.wrap = false;
  MakeCaption(prompts, "Pista Retos", FromTop(0, 80, {600, 40}), "couples.setup.promptsHint", t.textSmall, t.textMuted);
  Panel& viewPanel = MakePanel(prompts, "Lista Retos", FromTop(0, 112 + 310, {640, 620}), {0, 0, 0, 0.18f}, t.radius);
  Object& view = viewPanel.GetObject();
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  Object& list = view.AddChild("Retos y Verdades", {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
  auto& column = list.Add<ColumnLayout>();
  column.spacing = 8;
  column.padding = Padding::All(12);
  // The list takes its height from its rows here, so the scroll range needs no sums like those of
  // `CoupleColumns`.
  column.fitContent = true;
  scroll.content = &list;
  std::string dare = Text(prompts, "couples.setup.darePlaceholder"), truth = Text(prompts, "couples.setup.truthPlaceholder");
  // All dares come first and then all truths, each group under its own heading in the one scrolled
  // column.
  for (bool dares : {true, false}) {
    Label& heading = MakeCaption(list, dares ? "Encabezado Retos" : "Encabezado Verdades",
                                 RectLayout::At({0.5f, 1}, {600, 50}), dares ? "game.dare" : "game.truth", 30,
                                 dares ? Color::Hex(0xFF6FA3) : Color::Hex(0x5EE7F7), true, HAlign::Left);
    heading.style.wrap = false;
    for (int n = 0; n < InputPareja::kSlots; ++n) PromptSlot(list, n, dares, setup, dares ? dare : truth);
  }
  Object& barObject = prompts.AddChild("Barra Retos", FromTop(312, 112 + 310, {8, 580}));
  auto& bar = barObject.Add<ScrollBar>();
  bar.vertical = true;
  bar.handleColor = t.gold.WithAlpha(0.8f);
  bar.trackColor = {1, 1, 1, 0.08f};
  scroll.bar = &bar;
  MakeCaption(prompts, "Pista Guardar", FromBottom(0, 180, {600, 40}), "couples.setup.playHint", t.textSmall, t.textMuted);
  Button& play = MakeTextButton(prompts, "Guardar Parejas", FromBottom(0, 92, {500, 104}), "couples.setup.play",
                                ButtonStyle::Gold);
  // The prompts are handed to the set-up before the scene is loaded; the other way round the load
  // would come first.
  OnTap(play, &click, [&setup] {
    setup.SetPreParejaVyR();
    setup.LoadScene();
  });
  prompts.Add<PresetsFollowTyping>().setup = &setup;
}

InputPareja& BuildSetupPage(Object& page, SoundClick& click) {
  Object& names = page.AddChild("AñadirHombreMujer", RectLayout::Fill());
  Object& prompts = page.AddChild("AñadirRyV", RectLayout::Fill());
  auto& setup = page.AddChild("InputPareja").Add<InputPareja>();
  // The presets are kept by the program and shared, so the set-up can hold a plain pointer and
  // does not own them.
  setup.presets = &CouplePresets::Shipped(ResourceDir() + "/content");
  // The set-up holds both steps as objects, the names and the prompts, and only the names step is
  // open at first.
  setup.AñadirHombreMujer = &names;
  setup.AñadirRyV = &prompts;
  BuildSetupNames(names, setup, click);
  BuildSetupPrompts(prompts, setup, click);
  prompts.SetActive(false);
  return setup;
}

// ---- The panel ----

void BuildHeader(Object& card, CouplesPanel& panel, SoundClick& click, animatorPanel& closer) {
  const Theme& t = Theme::Current();
  Image& icon = MakeImage(card, "Icono Parejas", FromTop(-180, 66, {60, 60}), "icons/couples.svg");
  icon.color = kWomanTop;
  Label& title = MakeCaption(card, "Titulo Parejas", FromTop(20, 66, {300, 64}), "couples.title", 40, t.text, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};
  Button& close = MakeIconButton(card, "Cerrar Parejas", RectLayout::At({1, 1}, {76, 76}, {-66, -66}),
                                 "icons/close.svg", ButtonStyle::Ghost);
  OnTap(close, &click, [&closer] { closer.BackAnimation(); });

  // Both arrays follow the page order names, quick, set-up, because the index of a tab is the
  // number passed to `ShowPage`.
  const char* tabKeys[] = {"couples.tab.names", "couples.tab.quick", "couples.tab.setup"};
  const char* tabNames[] = {"Pestaña Nombres", "Pestaña Rapido", "Pestaña Preparar"};
  Panel& bar = MakePanel(card, "Pestañas", FromTop(0, 148, {620, 72}), {0, 0, 0, 0.28f}, 36);
  bar.borderWidth = 2;
  bar.borderColor = {1, 1, 1, 0.08f};
  for (int i = 0; i < 3; ++i) {
    // The tabs are 200 wide and sit at -204, 0 and 204, which leaves 4 between neighbours in the
    // bar of 620.
    Button& tab = MakeTextButton(bar.GetObject(), tabNames[i],
                                 RectLayout::At({0.5f, 0.5f}, {200, 60}, {-204 + 204 * static_cast<float>(i), 0}),
                                 tabKeys[i], ButtonStyle::Ghost);
    if (Label* text = ButtonText(tab.GetObject())) text->style.size = 26;
    // `i` is copied into the action; by reference it would refer to a loop variable that is gone
    // when the tab is tapped.
    OnTap(tab, &click, [&panel, i] { panel.ShowPage(i); });
    panel.tabs.push_back(&tab);
  }
  Object& row = card.AddChild("Nivel Parejas", FromTop(0, 226, {620, 58}));
  // Kept so that `ShowPage` can hide the whole row on the set-up page.
  panel.levelRow = &row;
  Label& caption = MakeCaption(row, "Titulo Nivel", RectLayout::At({0, 0.5f}, {150, 50}, {75, 0}), "couples.level", 26,
                               t.textMuted, true, HAlign::Left);
  caption.style.wrap = false;
  panel.normalChip = &MakeTextButton(row, "Nivel Normal", RectLayout::At({0.5f, 0.5f}, {220, 54}, {-40, 0}),
                                     "couples.normal", ButtonStyle::Ghost);
  panel.daringChip = &MakeTextButton(row, "Nivel Atrevido", RectLayout::At({0.5f, 0.5f}, {220, 54}, {190, 0}),
                                     "couples.daring", ButtonStyle::Ghost);
  // Taps go through `ChooseLevel` and not `SetLevel`, so that the daring level passes the adults
  // panel.
  OnTap(*panel.normalChip, &click, [&panel] { panel.ChooseLevel(couples::Normal); });
  OnTap(*panel.daringChip, &click, [&panel] { panel.ChooseLevel(couples::Daring); });
}

}  // namespace

void CouplesPanel::OnEnable() {
  // Anything stored that is not the daring level, including nothing, reads as normal.
  int stored = Prefs().GetInt(keys::ModParejas) == couples::Daring ? couples::Daring : couples::Normal;
  int asked = openAt.value_or(stored);
  // A level asked for counts for one opening only; the next one goes back to the stored level.
  openAt.reset();
  // The daring level may have to wait for the adults panel, so the normal one is put in place
  // first and the card has a definite level meanwhile.
  SetLevel(couples::Normal);
  ChooseLevel(asked);
  ShowPage(Names);
}

void CouplesPanel::ChooseLevel(int value) {
  // Only the daring level with an adults panel in place takes the longer way; any other value is
  // applied at once.
  if (value != couples::Daring || !adults) {
    SetLevel(value);
    return;
  }
  // The level changes only when `adults` runs this action. Until then the current level and its
  // chip stay.
  adults->Then(true, [this] { SetLevel(couples::Daring); });
}

void CouplesPanel::ShowPage(int which) {
  // Out of range numbers go to the nearest page: with three pages -1 opens the first and 7 the
  // last.
  page = std::clamp(which, 0, static_cast<int>(pages.size()) - 1);
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) == page);
  for (std::size_t i = 0; i < tabs.size(); ++i) PickTab(tabs[i], static_cast<int>(i) == page);
  // The set-up's presets follow the level the screen started with; its own level has no say there.
  if (levelRow) levelRow->SetActive(page != Setup);
  // Each list page shows what the store holds now: the other pages write the same names.
  if (page == Names && editor && editor->Started()) editor->MostrarPlayersCreados();
  if (page == Quick && quick) {
    // The list is shown at once, and `CheckIni` plans a later pass that also sets the pictures and
    // the pulse.
    quick->MosMyHCreados();
    quick->CheckIni();
  }
  if (page == Setup && setup) setup->MostrarNombres();
}

void CouplesPanel::SetLevel(int value) {
  // Reduced to one of the two levels here, so the comparisons below and in `Jugar` meet no third
  // value.
  level = value == couples::Daring ? couples::Daring : couples::Normal;
  // Nothing is stored in this function. The choice stays in `level` until a play control writes it
  // for the round.
  Pick(normalChip, level == couples::Normal, kWomanFill);
  Pick(daringChip, level == couples::Daring, kDaringFill);
  // One of the two quick panels shows at a time; the lists behind them are the same.
  if (quickNormal) quickNormal->SetActive(level == couples::Normal);
  if (quickDaring) quickDaring->SetActive(level == couples::Daring);
}

void CouplesPanel::Jugar() {
  if (!check) return;
  // Calls the starting function directly, so `ComproGame` and its count of the names are bypassed.
  if (level == couples::Daring) check->Atrevidos();
  else check->Normales();
}

Object& BuildCouplesPanel(Object& parent) {
  // The click sits on the parent, outside the modal, and is passed by reference to all the
  // builders.
  SoundClick& click = AddSoundClick(parent, "Parejas Click", sound::Click);
  Modal modal = MakeModal(parent, kCouplesPanel, kCardSize);
  CloseOnBack(modal);
  Object& root = modal.root;
  Object& card = modal.card;
  auto& panel = root.Add<CouplesPanel>();
  // A check of the panel's own, for `Jugar`; the two on the quick page have a warning line and a
  // fixed level each.
  panel.check = &root.AddChild("ComproPlay").Add<ComproPlay>();
  BuildHeader(card, panel, click, modal.closer);
  // The pages are added in the order of their numbers, since the builders below and `ShowPage`
  // reach them by index.
  for (const char* name : {"Pagina Nombres", "Pagina Rapido", "Pagina Preparar"}) {
    Object& page = card.AddChild(name, RectLayout::Inset(0, 0, 0, kPagesTop));
    panel.pages.push_back(&page);
  }
  BuildNamesPage(*panel.pages[CouplesPanel::Names], panel, click);
  BuildQuickPage(*panel.pages[CouplesPanel::Quick], root, panel, click);
  panel.setup = &BuildSetupPage(*panel.pages[CouplesPanel::Setup], click);
  panel.adults = &BuildAdultsOnlyPanel(root, &click);
  // The first page stays active, ready for the opening on the names.
  for (std::size_t i = 1; i < panel.pages.size(); ++i) panel.pages[i]->SetActive(false);
  // Closed only when all is wired: switching the root on later runs `OnEnable`, which uses the
  // tabs, pages and chips.
  root.SetActive(false);
  return root;
}

bool OpenCouplesToPlay(Scene& scene, int level) {
  Object* root = scene.Find(kCouplesPanel);
  auto* panel = root ? root->Get<CouplesPanel>() : nullptr;
  if (!panel) return false;
  // Set before the panel is switched on, because `OnEnable` reads it.
  panel->openAt = level;
  // An active root would not be enabled a second time, so the opening steps are run by hand and
  // the asked level still takes effect.
  if (root->ActiveSelf()) panel->OnEnable();
  else root->SetActive(true);
  return true;
}
