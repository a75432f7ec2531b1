/*
 * Builds the panel where players edit their own truths and dares, and switches its two tabs while
 * it is open. BuildOwnDeckPanel makes the modal, then the header, the list tab and the quick tab,
 * and the builders leave pointers to tabs and controls in the OwnDeckPanel component. The tap
 * handlers hold references, so what they refer to has to live as long as the controls do. The
 * action to play travels in onPlay: MostrarControles reads it to choose between play and done,
 * Jugar takes it out and runs it, and disabling the panel drops it.
 */
#include "players/OwnDeckPanel.h"

#include <tuple>

#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game-state/GameLanguage.h"
#include "game-state/ResourceDir.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/SoundClick.h"
#include "game-ui/TraductorMult.h"
#include "game-ui/animatorPanel.h"
#include "players/AddRdata.h"
#include "players/AddVdata.h"
#include "players/AddVoR.h"
#include "players/ArchivoVoR.h"
#include "players/AñadirVoR.h"
#include "players/ComproVoRNum.h"
#include "players/InfinityTruths.h"
#include "players/InfinityVoR.h"
#include "players/OwnLists.h"

using namespace engine;

namespace {

constexpr Vec2 kCardSize{660, 1180};
// The sections start at 196 and 590. The first list ends at 196 + 152 + 226 = 574, which leaves 16
// before the second section.
constexpr float kSectionHeight = 394;
constexpr float kListWidth = 600, kListHeight = 226;
constexpr Vec2 kRowSize{kListWidth, 78};

const Color kTruthColour = Color::Hex(0x22D3EE);
const Color kDareColour = Color::Hex(0xFF3D7F);

// A box of the given size whose centre is `fromTop` below the card's top edge, `x` off its middle.
RectLayout Top(float fromTop, Vec2 size, float x = 0) { return RectLayout::At({0.5f, 1}, size, {x, -fromTop}); }

// Within each look, both states set the same properties, because the same button is repainted
// whenever the tab changes: a value set only for the chosen tab would stay on after it is left. A
// button without a Panel is left as it is.
void SetTabLook(Button& tab, bool selected) {
  const Theme& t = Theme::Current();
  auto* p = tab.GetObject().Get<Panel>();
  if (!p) return;
  if (t.highContrast) {
    // Black fills: the chosen tab is the one outlined in the accent.
    p->borderColor = selected ? t.primary : t.text;
    p->borderWidth = selected ? 6 : 3;
    return;
  }
  p->topColor = selected ? Color::Hex(0xD6246A) : Color{1, 1, 1, 0.10f};
  p->color = selected ? Color::Hex(0xB0124F) : Color{1, 1, 1, 0.06f};
  p->borderWidth = selected ? 0 : 2;
  p->shadowSize = selected ? t.shadow * 0.6f : 0;
}

// Adds a sideways shake of 0.29 game seconds without starting it. Each move's delay is the sum of
// the durations before it (0.05, 0.15, 0.23) and it begins where the last one ended, so a changed
// duration means shifting the later delays too. The final move returns to zero, which leaves the
// object where it was.
Animation& AddShake(Object& o) {
  auto& shake = o.Add<Animation>();
  AnimationClip clip;
  clip.tweens = {Tween::Move({0, 0}, {-16, 0}, GameSeconds(0.05f), Ease::OutQuad),
                 Tween::Move({-16, 0}, {16, 0}, GameSeconds(0.1f), Ease::InOutQuad, GameSeconds(0.05f)),
                 Tween::Move({16, 0}, {-10, 0}, GameSeconds(0.08f), Ease::InOutQuad, GameSeconds(0.15f)),
                 Tween::Move({-10, 0}, {0, 0}, GameSeconds(0.06f), Ease::OutQuad, GameSeconds(0.23f))};
  shake.AddClip(clip);
  return shake;
}

// One entry of the list editor: the text and its delete control.
template <class Data>
Object& MakeEntryRow(Object& list, std::string name, Color colour, const char* deleteName, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& row = list.AddChild(std::move(name), RectLayout::At({0.5f, 1}, kRowSize));
  auto& data = row.Add<Data>();
  Panel& tile = MakePanel(row, "Fondo", RectLayout::Fill(4), {1, 1, 1, 0.07f}, t.radiusSmall);
  tile.borderWidth = 2;
  tile.borderColor = colour.WithAlpha(0.25f);
  MakePanel(row, "Marca", RectLayout::At({0, 0.5f}, {8, 44}, {20, 0}), colour, 4);
  // The right inset of 76 keeps the text off the delete control, whose left edge is 36 + 26 = 62
  // from the row's right edge.
  Label& text = MakeLabel(row, "Texto", RectLayout::Inset(36, 6, 76, 6), "", t.textSmall, t.text, false, HAlign::Left);
  text.style.minSize = 16;
  // The two data types name their label and their delete method differently. The choice has to be
  // made at compile time: with a plain if, the branch for the other type would not compile.
  if constexpr (std::is_same_v<Data, AddVdata>) data.verdaUI = &text;
  else data.retoUI = &text;
  Button& remove = MakeIconButton(row, deleteName, RectLayout::At({1, 0.5f}, {52, 52}, {-36, 0}), "icons/trash.svg",
                                  ButtonStyle::Danger);
  // The handler refers to the component on the row, not to a local, so it stays usable after this
  // function returns, for as long as that component exists.
  if constexpr (std::is_same_v<Data, AddVdata>) OnTap(remove, &click, [&data] { data.EliminarVerdad(); });
  else OnTap(remove, &click, [&data] { data.EliminarReto(); });
  return row;
}

// The parts of one section, handed back so that BuildListTab can pass them to the editor. It owns
// nothing: the objects belong to the tab.
struct Section {
  InputField* field;
  Button* add;
  Label* total;
  Object* content;
  ScrollView* scroll;
  Object* empty;
};

// A list of the list editor: a heading with its count, the field with its add control, and the rows.
Section BuildSection(Object& tab, float top, VoR kind, OwnDeckPanel& panel) {
  const Theme& t = Theme::Current();
  bool truths = kind == VoR::Verdad;
  Color colour = truths ? kTruthColour : kDareColour;
  std::string id = truths ? "Verdades" : "Retos";
  Section s{};

  Image& icon = MakeImage(tab, "Icono " + id, RectLayout::At({0, 1}, {44, 44}, {52, -(top + 24)}),
                          truths ? "icons/truth.svg" : "icons/dare.svg");
  icon.color = colour;
  // 84 + 190 is the left edge plus half the width. The heading runs from 84 to 464, clear of the
  // count, which starts at 660 - 78 - 48 = 534.
  Label& heading = MakeCaption(tab, "Titulo " + id, RectLayout::At({0, 1}, {380, 48}, {84 + 190, -(top + 24)}),
                               truths ? "own.truths" : "own.dares", t.textLarge * 0.8f, t.text, true, HAlign::Left);
  heading.style.wrap = false;
  // High contrast takes the pill from the theme's colours instead of the fixed colour of the kind.
  Color pillColour = t.highContrast ? (truths ? t.accent : t.primary) : colour;
  Panel& pill = MakePanel(tab, "Contador " + id, RectLayout::At({1, 1}, {96, 48}, {-78, -(top + 24)}), pillColour, 24);
  pill.shadowSize = 6;
  Label& total = MakeLabel(pill.GetObject(), truths ? "totalVerdades" : "totalRetos", RectLayout::Fill(4), "0", 28,
                           t.textDark, true);
  total.style.wrap = false;
  s.total = &total;

  // The field runs from 30 to 504 across the 660 wide card and the add control starts at 660 - 80
  // - 50 = 530, so there is little room to widen either.
  InputField& field = MakeInput(tab, truths ? "inputVerdad" : "inputReto",
                                RectLayout::At({0, 1}, {474, 84}, {30 + 237, -(top + 100)}),
                                Translated(panel, truths ? "own.placeholder.truth" : "own.placeholder.dare"),
                                kOwnEntryLength);
  field.cornerRadius = 42;
  field.padding = 24;
  field.style.size = t.textSmall + 2;
  s.field = &field;
  Button& add = MakeIconButton(tab, truths ? "Añadir Verdad" : "Añadir Reto",
                               RectLayout::At({1, 1}, {100, 84}, {-30 - 50, -(top + 100)}), "icons/plus.svg",
                               ButtonStyle::Primary);
  s.add = &add;

  // The field is centred at top + 100 and 84 high, so it ends at top + 142 and the list begins 10
  // below it.
  float listTop = top + 152;
  Panel& viewPanel = MakePanel(tab, "Lista " + id, Top(listTop + kListHeight / 2, {kListWidth, kListHeight}),
                               {0, 0, 0, 0.18f}, t.radiusSmall);
  Object& view = viewPanel.GetObject();
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  // Spans the view's width from its top edge and starts with no height. With the pivot at the top,
  // it grows downwards.
  Object& content = view.AddChild("Content " + id, {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
  scroll.content = &content;
  s.content = &content;
  s.scroll = &scroll;
  // The bar is a child of the tab, not of the view: at 318 from the middle it lies outside the
  // list's half width of 300, where the view's mask would cut it off.
  Object& barObject = tab.AddChild("Barra " + id, Top(listTop + kListHeight / 2, {8, kListHeight - 30}, 318));
  auto& bar = barObject.Add<ScrollBar>();
  bar.vertical = true;
  bar.handleColor = colour.WithAlpha(0.8f);
  bar.trackColor = {1, 1, 1, 0.08f};
  scroll.bar = &bar;
  // Placed in the view but outside the scrolled content, so it neither moves with the rows nor
  // counts as one.
  Label& empty = MakeCaption(view, "Vacio " + id, RectLayout::Fill(20), truths ? "own.empty.truths" : "own.empty.dares",
                             t.textSmall, t.textMuted);
  s.empty = &empty.GetObject();
  return s;
}

// The editor component is added first and filled in as the parts are made, so its pointers are
// complete only once this function has run to its end.
void BuildListTab(Object& card, OwnDeckPanel& panel, SoundClick& click, animatorPanel& closer) {
  const Theme& t = Theme::Current();
  Object& tab = card.AddChild("Content Ui Retos", RectLayout::Fill());
  auto& editor = tab.Add<AddVoR>();
  panel.listTab = &tab;
  Section truths = BuildSection(tab, 196, VoR::Verdad, panel);
  Section dares = BuildSection(tab, 196 + kSectionHeight, VoR::Reto, panel);
  editor.inputVerdad = truths.field;
  editor.inputReto = dares.field;
  editor.totalVerdades = truths.total;
  editor.totalRetos = dares.total;
  editor.addVerdadButton = truths.add;
  editor.addRetoButton = dares.add;
  editor.contentVerdades = truths.content;
  editor.contentRetos = dares.content;
  editor.scrollVerdades = truths.scroll;
  editor.scrollRetos = dares.scroll;
  editor.emptyVerdades = truths.empty;
  editor.emptyRetos = dares.empty;
  // The template pairs the row size with a maker that the editor can call long after this function
  // has returned. It holds the click sound by reference, so the SoundClick has to outlive the
  // editor.
  editor.verdadTemplate = {kRowSize, [&click](Object& list, std::string name) -> Object& {
                             return MakeEntryRow<AddVdata>(list, std::move(name), kTruthColour, "Eliminar Verdad", click);
                           }};
  editor.retoTemplate = {kRowSize, [&click](Object& list, std::string name) -> Object& {
                           return MakeEntryRow<AddRdata>(list, std::move(name), kDareColour, "Eliminar Reto", click);
                         }};
  OnTap(*truths.add, &click, [&editor] { editor.AñadirVerdad(); });
  OnTap(*dares.add, &click, [&editor] { editor.AñadirRetos(); });
  // Enter adds as the add control does, and both leave the typing in the field for the next entry.
  for (auto [section, add] : {std::pair{&truths, &AddVoR::AñadirVerdad}, {&dares, &AddVoR::AñadirRetos}}) {
    // The member pointer is copied into the handler as `op`, because the loop's own pair is gone
    // by the time Enter is pressed.
    section->field->onSubmit = [&editor, op = add] { (editor.*op)(); };
    section->add->keepsTyping = section->field;
  }

  Label& hint = MakeLabel(tab, "Pista VoR", Top(1016, {600, 44}), "", t.textSmall, t.textMuted);
  hint.style.wrap = false;
  // The editor and the import and export share this one label, so a message written by one
  // replaces what the other had put there.
  editor.playHint = &hint;

  auto& files = tab.Add<ArchivoVoR>();
  files.editor = &editor;
  files.aviso = &hint;
  // Export and import flank the centre control: their inner edges are at 235 - 85 = 150, and the
  // centre control ends at 130.
  Button& exportButton = MakeTextButton(tab, "Exportar VoR", Top(1100, {170, 72}, -235), "own.export", ButtonStyle::Ghost);
  Button& importButton = MakeTextButton(tab, "Importar VoR", Top(1100, {170, 72}, 235), "own.import", ButtonStyle::Ghost);
  for (Button* b : {&exportButton, &importButton})
    if (Label* text = ButtonText(b->GetObject())) text->style.size = 24;
  OnTap(exportButton, &click, [&files] { files.Exportar(); });
  OnTap(importButton, &click, [&files] { files.Importar(); });
  files.exportButton = &exportButton;
  files.importButton = &importButton;

  Button& play = MakeTextButton(tab, "Jugar VoR", Top(1100, {260, 96}), "own.play", ButtonStyle::Primary);
  OnTap(play, &click, [&panel] { panel.Jugar(); });
  editor.playButton = &play;
  // Takes exactly the same place as play. MostrarControles keeps only one of the two active.
  Button& done = MakeTextButton(tab, "Listo VoR", Top(1100, {260, 96}), "own.done", ButtonStyle::Secondary);
  OnTap(done, &click, [&closer] { closer.BackAnimation(); });
  panel.playControl = &play.GetObject();
  panel.doneControl = &done.GetObject();
}

// The question before the quick editor's clear-all, which empties slots the list editor may also use.
Object& BuildClearQuestion(Object& root, AñadirVoR& quick, SoundClick& click) {
  Modal modal = MakeModal(root, "Confirmar Borrado", {560, 460});
  CloseOnBack(modal);
  ModalIcon(modal.card, "icons/trash.svg", 80, 84).color = Theme::Current().danger;
  ModalTitle(modal.card, "own.clear.title", 170, 500);
  ModalBody(modal.card, "own.clear.body", 214, 110);
  Button& no = MakeTextButton(modal.card, "No Borrar", Top(390, {220, 84}, -125), "own.clear.no", ButtonStyle::Secondary);
  Button& yes = MakeTextButton(modal.card, "Si Borrar", Top(390, {220, 84}, 125), "own.clear.yes", ButtonStyle::Danger);
  // The handlers copy this pointer, since the local `modal` no longer exists when they run.
  animatorPanel* closer = &modal.closer;
  OnTap(no, &click, [closer] { closer->BackAnimation(); });
  OnTap(yes, &click, [&quick, closer] {
    // MosVoRCreados has to come after the clearing, as it does after an add, or it would work from
    // the slots as they were before.
    quick.EliminarV();
    quick.MosVoRCreados();
    closer->BackAnimation();
  });
  return modal.root;
}

// The order of building counts here, since later handlers refer to controls made earlier.
// `aspecto` is set in two stages and first called when everything it touches exists.
void BuildQuickTab(Object& card, Object& root, OwnDeckPanel& panel, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& tab = card.AddChild("Panel Rapido", RectLayout::Fill());
  auto& quick = tab.Add<AñadirVoR>();
  panel.quickTab = &tab;
  quick.inputVerdad = LoadArt(root, "icons/truth.svg");
  quick.inputReto = LoadArt(root, "icons/dare.svg");
  quick.panelVerd = LoadArt(root, "icons/truth.svg");
  quick.panelReto = LoadArt(root, "icons/dare.svg");

  auto kindButton = [&](const char* name, const char* key, float x, void (AñadirVoR::*op)()) -> Button& {
    Button& b = MakeTextButton(tab, name, Top(246, {290, 80}, x), key, ButtonStyle::Secondary);
    auto& pulse = b.GetObject().Add<Animation>();
    AnimationClip clip;
    clip.wrap = AnimationClip::Wrap::PingPong;
    // One pass grows the button by 6% in 0.5 game seconds and PingPong plays it back, so a full
    // pulse takes 1 game second.
    clip.tweens = {Tween::Scale(1, 1.06f, GameSeconds(0.5f), Ease::InOutSine)};
    pulse.AddClip(clip);
    // `op` is copied because it is a parameter that ends with this call, while `quick` refers to
    // the component on the tab.
    OnTap(b, &click, [&quick, op] { (quick.*op)(); });
    return b;
  };
  Button& truths = kindButton("Button Change Verdad", "own.quick.truths", -150, &AñadirVoR::CambiarAVerdad);
  Button& dares = kindButton("Button Change Reto", "own.quick.dares", 150, &AñadirVoR::CambiarAReto);
  // The quick editor starts on truths.
  truths.GetObject().Get<Animation>()->playOnStart = true;

  Object& row = tab.AddChild("Fila Rapida", Top(346, {600, 84}));
  auto& shake = AddShake(row);
  Image& badge = MakeImage(row, "InputField General", RectLayout::At({0, 0.5f}, {64, 64}, {32, 0}), "icons/truth.svg");
  // In the 600 wide row the badge takes 0 to 64, the field 76 to 484 and the add control 500 to
  // 600. All three are children of the row, so its shake moves them together.
  InputField& field = MakeInput(row, "Text Input", RectLayout::At({0, 0.5f}, {408, 84}, {76 + 204, 0}),
                                Translated(panel, "own.placeholder.quick"), kOwnEntryLength);
  field.cornerRadius = 42;
  field.padding = 24;
  field.style.size = t.textSmall + 2;
  quick.inputext = &field;
  Button& add = MakeIconButton(row, "Añadir Rapido", RectLayout::At({1, 0.5f}, {100, 84}, {-50, 0}), "icons/plus.svg",
                               ButtonStyle::Primary);
  // Shared by the add control and Enter, so that both store the entry first and refresh the view
  // after it.
  auto addQuick = [&quick] {
    quick.AñadeVoR();
    quick.MosVoRCreados();
  };
  OnTap(add, &click, addQuick);
  field.onSubmit = addQuick;
  add.keepsTyping = &field;

  Panel& frame = MakePanel(tab, "Marco Vista", Top(620, {600, 420}), {0, 0, 0, 0.18f}, t.radiusSmall);
  Image& watermark = MakeImage(frame.GetObject(), "Combo Tex view VoR", RectLayout::Fill(70), "icons/truth.svg");
  watermark.color = {1, 1, 1, 0.06f};
  Object& view = frame.GetObject().AddChild("Vista Rapida", RectLayout::Fill(10));
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  // Starts 400 high, the height of the view itself: the 420 frame less 10 at the top and at the
  // bottom.
  Object& content = view.AddChild("Texto Vista", {{0, 1}, {1, 1}, {0, -400}, {0, 0}, {0.5f, 1}});
  scroll.content = &content;
  Label& shown = MakeLabel(content, "showTxt", RectLayout::Fill(), "", t.textSmall + 2, t.text, false, HAlign::Left);
  shown.padding = 12;
  shown.style.vAlign = VAlign::Top;
  shown.style.minSize = shown.style.size;  // the view scrolls instead of shrinking its text
  quick.showTxt = &shown;
  quick.scroll = &scroll;
  Label& empty = MakeCaption(frame.GetObject(), "Vacio Rapido", RectLayout::Fill(40), "own.quick.empty", t.textSmall,
                             t.textMuted);
  quick.emptyNote = &empty.GetObject();
  // Lies over the lower end of the view, 10 to 66 above the frame's bottom edge, so its fill is
  // nearly opaque to keep the note readable over the entries.
  Panel& full = MakePanel(frame.GetObject(), "Lleno Rapido", RectLayout::At({0.5f, 0}, {580, 56}, {0, 38}),
                          t.background.WithAlpha(0.92f), t.radiusSmall);
  MakeCaption(full.GetObject(), "Texto Lleno", RectLayout::Fill(6), "own.hint.full", t.textSmall, t.gold, true)
      .style.wrap = false;
  full.GetObject().SetActive(false);
  quick.fullNote = &full.GetObject();

  // The current kind's button and the field's picture take the kind's colour.
  quick.aspecto = [&truths, &dares, &badge, &watermark](bool verdad) {
    // Read again on each call rather than taken from the builder, so that a repaint follows a
    // theme changed since the panel was built.
    const Theme& t = Theme::Current();
    for (auto [button, colour, on] : {std::tuple{&truths, kTruthColour, verdad}, {&dares, kDareColour, !verdad}}) {
      auto* p = button->GetObject().Get<Panel>();
      Label* text = ButtonText(button->GetObject());
      if (t.highContrast) {
        // The fill stays black: the kind shows in the outline.
        p->borderColor = on ? colour : t.text;
        p->borderWidth = on ? 6 : 3;
        continue;
      }
      // The chosen button keeps most of its kind's colour: it is mixed 10% towards the background
      // at the top and 35% in the main colour.
      p->topColor = on ? Color::Lerp(colour, t.background, 0.1f) : t.surfaceRaised;
      p->color = on ? Color::Lerp(colour, t.background, 0.35f) : t.surface;
      if (text) {
        // The letters are matched to p->color, so the fill has to be set before them. Dark letters
        // then get no shadow, others one of 2 units.
        text->style.color = on ? t.InkOn(p->color) : t.text;
        text->style.shadowOffset = text->style.color == t.textDark ? Vec2{0, 0} : Vec2{0, -2};
      }
    }
    badge.color = verdad ? kTruthColour : kDareColour;
    watermark.color = (verdad ? kTruthColour : kDareColour).WithAlpha(0.07f);
  };

  auto& ideas = tab.Add<InfinityVoR>();
  // The ideas are loaded once, in the language current while the panel is built. Nothing here
  // loads them again if the language changes later.
  ideas.verdades = InfinityTruths(ResourceDir() + "/content", CurrentLanguage(*root.GetScene().GetEngine().GetPlatform().device));
  Button& idea = MakeTextButton(tab, "Idea VoR", Top(884, {230, 72}, -175), "own.idea", ButtonStyle::Gold);
  if (Label* text = ButtonText(idea.GetObject())) text->style.size = 26;
  Panel& suggestionPanel = MakePanel(tab, "Sugerencia VoR", Top(884, {350, 96}, 125), {1, 1, 1, 0.07f}, t.radiusSmall);
  suggestionPanel.borderWidth = 2;
  suggestionPanel.borderColor = t.gold.WithAlpha(0.45f);
  // The Button added further down sits on this same object, so the panel has to take taps.
  suggestionPanel.raycastTarget = true;
  Object& suggestion = suggestionPanel.GetObject();
  Label& verdad = MakeLabel(suggestion, "Texto Idea", RectLayout::Fill(10), "", t.textSmall - 2, t.gold, false,
                            HAlign::Left);
  verdad.style.minSize = 15;
  ideas.verdad = &verdad;
  suggestion.SetActive(false);
  OnTap(idea, &click, [&ideas, &verdad, &suggestion] {
    ideas.GenerarVerdades();
    // An empty draw hides the box again, even if an earlier idea was showing.
    suggestion.SetActive(!verdad.text.empty());
  });
  // A suggestion taken becomes the truth being typed.
  OnTap(suggestion.Add<Button>(), &click, [&quick, &verdad, &field] {
    if (verdad.text.empty()) return;
    // Copied before the change of kind and put in the field after it, so nothing that change does
    // to the label or the field can lose the text.
    std::string text = verdad.text;
    quick.CambiarAVerdad();
    field.SetText(text);
  });

  // The ideas are truths: the dares side offers none.
  quick.aspecto = [paint = quick.aspecto, &idea, &suggestion](bool verdad) {
    paint(verdad);
    idea.GetObject().SetActive(verdad);
    // Going back to truths brings the idea control back but not the suggestion, which waits for
    // the next idea.
    if (!verdad) suggestion.SetActive(false);
  };
  // Paints the starting state to match the pulse set on the truths button. It comes after the
  // wrapping so that the idea control is set as well.
  quick.aspecto(true);

  MakeCaption(tab, "Pista Rapido", Top(968, {600, 44}), "own.quick.hint", t.textSmall, t.textMuted).style.wrap = false;
  Object& question = BuildClearQuestion(root, quick, click);
  Button& clear = MakeTextButton(tab, "Borrar Rapido", Top(1070, {250, 84}, -165), "own.quick.clear", ButtonStyle::Danger);
  if (Label* text = ButtonText(clear.GetObject())) text->style.size = 28;
  OnTap(clear, &click, [&question] { question.SetActive(true); });
  Button& play = MakeTextButton(tab, "Jugar Rapido", Top(1070, {300, 96}, 135), "own.play", ButtonStyle::Primary);
  auto& check = tab.Add<ComproVoRNum>();
  check.inputFiel = &shake;
  // Play goes through ComproGame here, whereas the list tab's play calls panel.Jugar directly.
  OnTap(play, &click, [&check] { check.ComproGame(); });
}

// The tab handlers look up the panel's tabs when tapped, not now, so the header can be built
// before the tabs exist.
void BuildHeader(Object& card, OwnDeckPanel& panel, SoundClick& click, animatorPanel& closer) {
  const Theme& t = Theme::Current();
  // Shifted 24 left to make room for the close control: the title ends 196 right of the middle and
  // the control begins at 226.
  Label& title = MakeCaption(card, "Titulo VoR", Top(66, {440, 64}, -24), "own.title", 36, t.text, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};
  Button& close = MakeIconButton(card, "Cerrar VoR", RectLayout::At({1, 1}, {76, 76}, {-66, -66}), "icons/close.svg",
                                 ButtonStyle::Ghost);
  OnTap(close, &click, [&closer] { closer.BackAnimation(); });
  Button& list = MakeTextButton(card, "Pestaña Lista", Top(150, {290, 70}, -150), "own.tab.list", ButtonStyle::Ghost);
  Button& quick = MakeTextButton(card, "Pestaña Rapido", Top(150, {290, 70}, 150), "own.tab.quick", ButtonStyle::Ghost);
  OnTap(list, &click, [&panel] { panel.MostrarLista(); });
  OnTap(quick, &click, [&panel] { panel.MostrarRapido(); });
  panel.listTabButton = &list;
  panel.quickTabButton = &quick;
}

// Null when the scene has no object of that name or the object lacks the component. The panel is
// usually hidden when this is called, so it counts on Find reaching inactive objects.
OwnDeckPanel* PanelOf(Scene& scene) {
  Object* root = scene.Find(kOwnDeckPanel);
  return root ? root->Get<OwnDeckPanel>() : nullptr;
}

}  // namespace

// Each opening starts on the list tab, whichever tab was showing before. The controls are chosen
// here too, so onPlay should be set before the panel is activated.
void OwnDeckPanel::OnEnable() {
  MostrarLista();
  MostrarControles();
}

// With onPlay set, play shows and done hides; with it empty, the reverse. Whoever changes onPlay
// on an open panel has to call this again.
void OwnDeckPanel::MostrarControles() {
  if (playControl) playControl->SetActive(static_cast<bool>(onPlay));
  if (doneControl) doneControl->SetActive(!onPlay);
}

// The other tab is hidden first, so the two are not active together. The null checks let OnEnable
// call this even before the builders have set the pointers.
void OwnDeckPanel::MostrarLista() {
  if (quickTab) quickTab->SetActive(false);
  if (listTab) listTab->SetActive(true);
  if (listTabButton) SetTabLook(*listTabButton, true);
  if (quickTabButton) SetTabLook(*quickTabButton, false);
}

void OwnDeckPanel::MostrarRapido() {
  if (listTab) listTab->SetActive(false);
  if (quickTab) quickTab->SetActive(true);
  if (listTabButton) SetTabLook(*listTabButton, false);
  if (quickTabButton) SetTabLook(*quickTabButton, true);
  // Refreshed on each visit, because the list editor may have changed the shared slots in the
  // meantime.
  if (auto* quick = quickTab ? quickTab->Get<AñadirVoR>() : nullptr) quick->MosVoRCreados();
}

void OwnDeckPanel::Jugar() {
  // Taken out before the panel is hidden: OnDisable clears onPlay, and the action would be lost.
  std::function<void()> play = std::move(onPlay);
  GetObject().SetActive(false);
  // Runs last, from the local, so nothing of the panel is touched after it. With no action set,
  // the panel just closes.
  if (play) play();
}

Object& BuildOwnDeckPanel(Object& parent) {
  // Made under `parent` and not under the panel's root, so hiding the panel does not switch the
  // sound's object off with it.
  SoundClick& click = AddSoundClick(parent, "VoR Click", sound::Click);
  Modal modal = MakeModal(parent, kOwnDeckPanel, kCardSize);
  CloseOnBack(modal);
  auto& panel = modal.root.Add<OwnDeckPanel>();
  BuildHeader(modal.card, panel, click, modal.closer);
  BuildListTab(modal.card, panel, click, modal.closer);
  BuildQuickTab(modal.card, modal.root, panel, click);
  // quickTab is set by BuildQuickTab, so this cannot move above it. The root is hidden last, and
  // each later showing goes through OnEnable.
  panel.quickTab->SetActive(false);
  panel.MostrarControles();
  modal.root.SetActive(false);
  return modal.root;
}

// Replaces an action set earlier; an empty `play` brings the done control back. The controls are
// updated here because a panel that is already open gets no new OnEnable.
bool OwnDeckPlaysNext(Scene& scene, std::function<void()> play) {
  OwnDeckPanel* panel = PanelOf(scene);
  if (!panel) return false;
  panel->onPlay = std::move(play);
  panel->MostrarControles();
  return true;
}

// The action is stored before the root is activated, since OnEnable picks the controls from it.
// When there is no panel, `play` is dropped without being run.
bool OpenOwnDeckToPlay(Scene& scene, std::function<void()> play) {
  if (!OwnDeckPlaysNext(scene, std::move(play))) return false;
  // Not null here: OwnDeckPlaysNext has just found the panel under the same name.
  scene.Find(kOwnDeckPanel)->SetActive(true);
  return true;
}
