/*
 * Builds the bottle game as a tree of objects under the scene's root and connects their
 * components. Each builder creates one piece of the screen and stores pointers to it in a shared
 * Parts record. The Fill functions then hand those pointers to the components that run the game,
 * and Wire and PassAndTimer attach what the taps do. Listeners keep a reference to Parts and read
 * most pointers at the moment of the tap, so a control can be built before the panel it opens.
 * Pointers that a builder reads or copies straight away must already be set, which fixes much of
 * the order in BuildGameScene.
 */
#include "scenes/GameScene.h"

#include <functional>

#include "audio/Sounds.h"
#include "bottle/BottleCgange.h"
#include "bottle/SegirBotte.h"
#include "bottle/SpriteGiro.h"
#include "bottle/DeckLibrary.h"
#include "bottle/DrinkCode.h"
#include "bottle/FbuttonGame.h"
#include "bottle/GameWidgets.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"
#include "bottle/GetData.h"
#include "bottle/GetbotteP.h"
#include "bottle/LeavePanel.h"
#include "bottle/MixData.h"
#include "bottle/ObjGiro.h"
#include "bottle/SeatLayouts.h"
#include "bottle/retotext.h"
#include "bottle/verdadtext.h"
#include "bottle/TextToSpeech.h"
#include "bottle/TurnPanels.h"
#include "bottle/cardMode.h"
#include "bottle/orderReto.h"
#include "bottle/DareTimer.h"
#include "bottle/PassControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/MainControl.h"
#include "game-state/ClockSpeed.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-ui/AdultsOnly.h"
#include "menu/GameStado.h"
#include "menu/RulesPanels.h"
#include "game-ui/TraductorMult.h"
#include "players/EndPanels.h"
#include "players/finRondas.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

// The glow, ring, sparkles, bottle and seats are all placed from this one point, so moving the
// table means changing it here alone.
constexpr Vec2 kTableCenter{360, 650};

// The deck colours by mode code, as the deck art uses them.
constexpr Color kDeckTint[9] = {Color::Hex(0xFF6B2C), Color::Hex(0xFFC93C), Color::Hex(0xFF3D5A),
                                Color::Hex(0xC2185B), Color::Hex(0x22D3EE), Color::Hex(0x7ED957),
                                Color::Hex(0xFF2E93), Color::Hex(0x9B5DE5), Color::Hex(0x00BFA6)};

// Each call adds a new AudioSource to the holder and sets its clip without starting it. Callers
// either keep the returned source or pass on the object that carries it.
AudioSource& Sound(Object& holder, std::string_view name) {
  auto& source = holder.Add<AudioSource>();
  source.clip = LoadSound(holder.GetScene().GetEngine().GetPlatform(), name);
  return source;
}

// Runs a callback each time its object is shown.
class OnShow : public Behaviour {
 public:
  // Assigned after the component has been added, so an OnEnable that comes before the assignment
  // finds it empty. Calling an empty std::function throws, which the check in OnEnable prevents.
  std::function<void()> onShow;
  void OnEnable() override {
    if (onShow) onShow();
  }
};

// Shows the chosen player's name on the choice panel.
class ChosenName : public Behaviour {
 public:
  ObjGiro* bottle = nullptr;
  Label* label = nullptr;
  // The name is copied on every late update, so the label follows the bottle without being told of
  // a change. Both pointers stay null until FillButtons sets them, hence the check.
  void LateUpdate() override {
    if (bottle && label) label->text = bottle->showplayerName;
  }
};

// Plain pointers to things made by the builders; Parts deletes none of them. Each is null until
// its builder has run, and few of the readers check for that, so a new reader must run after the
// builder that sets its field.
struct Parts {
  Object* root = nullptr;
  GetData* bank = nullptr;
  TextToSpeech* speech = nullptr;
  ObjGiro* bottle = nullptr;
  SeatLayouts seats;
  finRondas* end = nullptr;
  FbuttonGame* buttons = nullptr;
  MixData* mix = nullptr;
  TurnPanels turn;
  EndPanels endPanels;
  Object* spinArea = nullptr;
  Object* spinButton = nullptr;
  Object* shakeHint = nullptr;
  Object* namePanel = nullptr;
  Object* photoPanel = nullptr;
  RawImage* photo = nullptr;
  Label* nameLabel = nullptr;
  Label* roundLabel = nullptr;
  Animation* roundAnim = nullptr;
  Object* deckDrawer = nullptr;
  Object* switching = nullptr;
  Object* leavePanel = nullptr;
  AdultsOnly* adults = nullptr;
};

// Being a component, the holder gives Parts a fixed place in the scene tree. Listeners capture its
// address, so Parts must not be moved into a local variable or replaced by a copy.
struct PartsHolder : Behaviour {
  Parts parts;
};

// Under way from the first spin until the standings show.
bool InProgress(const Parts& p) {
  // Both end panels are dereferenced here, so this can be called only once BuildEndPanels has
  // returned. During the very first spin RondasCount may still be 0, and Ongiro is what makes the
  // game count as under way.
  bool ended = p.endPanels.withNames->ActiveSelf() || p.endPanels.withoutNames->ActiveSelf();
  return (p.bottle->RondasCount > 0 || p.bottle->Ongiro) && !ended;
}

// Leaving a game in progress asks first; a game not started or over is left at once.
void AskToLeave(Parts& p) {
  if (InProgress(p)) p.leavePanel->SetActive(true);
  else p.bank->SalirButton();
}

// Adds the camera and the backdrop, and tints the table by mode code. The range check keeps a code
// outside 0 to 8 from reading past kDeckTint; such a code leaves the table untinted.
void Background(Parts& p, int modeCode) {
  Object& root = *p.root;
  auto& camera = root.Add<Camera>();
  camera.backgroundColor = Theme::Current().background;
  root.Add<GameStado>().backgroun = &root;
  // The table, lit in the colour of the deck being played.
  Image& table = MakeImage(root, "Mesa", RectLayout::Fill(), "backdrops/game.svg");
  table.preserveAspect = false;
  // The tint is 28 percent of the way from white to the deck colour. For code 0 the green part is
  // 0x6B, about 0.42, and comes out near 0.84. The high contrast colour is set after this and so
  // replaces the tint.
  if (modeCode >= 0 && modeCode < 9) table.color = Color::Lerp({1, 1, 1, 1}, kDeckTint[modeCode], 0.28f);
  if (Theme::Current().highContrast) table.color = Theme::Current().Backdrop();
}

// Puts the question bank, the block loader and the two text components on one object, and the
// voice on another with an audio source of its own. The bank's text labels are not known yet;
// FillQuestionBank supplies them after the turn panels are built.
void QuestionBank(Parts& p) {
  Object& input = p.root->AddChild("InputData");
  const DeckLibrary& library = DeckLibrary::Shipped(ResourceDir() + "/content");
  auto& bank = input.Add<GetData>();
  bank.decks = library.decks;
  bank.tags = library.tags;
  auto& loader = input.Add<orderReto>();
  loader.inputs = library.blocks;
  bank.retotx = &input.Add<retotext>();
  bank.verdadtx = &input.Add<verdadtext>();
  Object& voice = p.root->AddChild("TextToSpeech");
  p.speech = &voice.Add<TextToSpeech>();
  p.speech->audioSource = &voice.Add<AudioSource>();
  bank.textSSpeech = p.speech;
  p.bank = &bank;
}

// Builds the glow, the ring, the sparkles and the bottle around kTableCenter. It sets p.bottle,
// which TopBar and SpinArea copy into their listeners, so it has to run before both.
void Bottle(Parts& p) {
  const Theme& t = Theme::Current();
  Object& root = *p.root;
  Panel& glow = MakePanel(root, "Brillo Botella", RectLayout::At({0, 0}, {300, 300}, kTableCenter), t.gold.WithAlpha(0.10f), 150);
  glow.shadowSize = 40;
  glow.shadowColor = t.gold.WithAlpha(0.25f);
  glow.shadowOffset = {0, 0};
  Image& ring = MakeImage(root, "Aro", RectLayout::At({0, 0}, {330, 330}, kTableCenter), "seat/frame.svg");
  ring.color = {1, 1, 1, 0.35f};
  // Two small sparkles turn slowly on the table's rim.
  for (Vec2 at : {Vec2{-150, 150}, Vec2{150, -150}}) {
    // The offsets are added to the table's centre: {360, 650} gives one sparkle at {210, 800} and
    // the other at {510, 500}. With reduced motion they are still drawn but get no SpriteGiro.
    Image& sparkle = MakeImage(root, "Destello", RectLayout::At({0, 0}, {44, 44}, kTableCenter + at), "particles/sparkle.svg");
    sparkle.color = t.gold.WithAlpha(0.8f);
    if (!t.reduceMotion) sparkle.GetObject().Add<SpriteGiro>().Multipiler = 0.6f;
  }

  Object& bottle = root.AddChild("Botella Principal 2", RectLayout::At({0, 0}, {400, 125}, kTableCenter));
  auto& image = bottle.Add<Image>();
  // The skins component sits on the same object as ObjGiro, because the skin button in the top bar
  // reaches it through the bottle's object.
  auto& skins = bottle.Add<BottleCgange>();
  Images& images = *root.GetScene().GetEngine().GetPlatform().images;
  skins.clasica = Sprite::Load(images, t.Asset("bottles/classic.svg"));
  skins.vino = Sprite::Load(images, t.Asset("bottles/wine.svg"));
  skins.cola = Sprite::Load(images, t.Asset("bottles/cola.svg"));
  image.sprite = skins.clasica;
  p.bottle = &bottle.Add<ObjGiro>();
  if (t.reduceMotion) {
    // Reduced motion: the bottle turns briefly and the choice follows soon after.
    p.bottle->spinSeconds = 6;
    p.bottle->choiceSeconds = 4;
  }
  // A child placed at the middle of the bottle's right edge, so it is carried round at the
  // bottle's tip. It is marked by its tag, which differs from its object name.
  bottle.AddChild("Punta", RectLayout::At({1, 0.5f}, {10, 10})).tag = "Botella";
  glow.GetObject().Add<SegirBotte>().Botella = &bottle;
}

// The name of a top bar icon, under the icon whose centre is `x` from the right edge.
void IconName(Object& root, std::string name, float x, const char* key) {
  const Theme& t = Theme::Current();
  // The two icons stand 110 apart and the captions are 106 wide, which leaves 4 between them. A
  // wider caption would overlap its neighbour, so long translations are kept on one line and given
  // a smaller minimum size instead.
  Label& caption = MakeCaption(root, std::move(name), RectLayout::At({1, 1}, {106, 30}, {x, -134}), key, 20, t.textMuted, true);
  caption.style.wrap = false;
  caption.style.minSize = 16;
}

// Builds the leave button, the round counter, the skin and deck buttons and the Mix icon. The
// leave panel and the deck drawer do not exist yet, so their listeners hold p and look the
// pointers up when tapped.
void TopBar(Parts& p, int modeCode) {
  const Theme& t = Theme::Current();
  Object& root = *p.root;
  Button& leave = MakeIconButton(root, "Button Salir", RectLayout::At({0, 1}, {96, 96}, {70, -70}), "icons/back.svg");
  leave.AddListener([&p] { AskToLeave(p); });
  Panel& pill = MakePanel(root, "Rondas", RectLayout::At({0.5f, 1}, {250, 80}, {-10, -70}), t.surface.WithAlpha(0.9f), 40);
  pill.borderWidth = 2;
  pill.borderColor = t.gold.WithAlpha(0.6f);
  p.roundLabel = &MakeLabel(pill.GetObject(), "Contador", RectLayout::Fill(10), "", t.textLarge, t.text, true);
  p.roundLabel->style.wrap = false;
  p.roundAnim = &pill.GetObject().Add<Animation>();
  // The counter starts at 1.35 times its size and springs back to 1.0 over 1.6 seconds. FillBottle
  // passes this animation to the bottle as TextRoun.
  AnimationClip pop;
  pop.tweens = {Tween::Scale(1.35f, 1.0f, 1.6f, Ease::OutElastic)};
  p.roundAnim->AddClip(pop);

  Button& skin = MakeIconButton(root, "Button Botella", RectLayout::At({1, 1}, {96, 96}, {-70, -70}), "icons/bottle_switch.svg");
  // This listener copies the bottle pointer now instead of reading it from p at the tap, so
  // p.bottle must already be set.
  skin.AddListener([bottle = p.bottle] { bottle->GetObject().Get<BottleCgange>()->ChangeBottle(); });
  Image& shuffle = MakeImage(root, "Button Barajas", RectLayout::At({1, 1}, {96, 96}, {-180, -70}), "decks/mix.svg");
  // The deck picture is an image, not a ready-made button, so it is made a raycast target and
  // given a Button of its own.
  shuffle.raycastTarget = true;
  shuffle.GetObject().Add<Button>().AddListener([&p] { p.deckDrawer->SetActive(true); });

  // An icon alone does not say what it does: each of the two says it under itself.
  IconName(root, "Nombre Botella", -70, "game.bottle_icon");
  IconName(root, "Nombre Barajas", -180, "game.decks_icon");

  Image& mix = MakeImage(root, "Icono Mix", RectLayout::At({0, 1}, {92, 92}, {180, -70}), "decks/mix.svg");
  p.mix = &mix.GetObject().Add<MixData>();
  Images& images = *root.GetScene().GetEngine().GetPlatform().images;
  // The position in imagenes follows this list, which is not the order of the drawer: caliente and
  // sexuales come last here but third and fourth there. An index into one list does not fit the
  // other.
  for (const char* deck : {"atrevido", "divertido", "suaves", "picantes", "locos", "caliente", "sexuales"})
    p.mix->imagenes.push_back(Sprite::Load(images, t.Asset(std::string("decks/") + deck + ".svg")));
  // The icon is hidden outside the Mix mode but built in every mode, because the hooks added in
  // Wire call p.mix without checking the mode or the pointer.
  mix.GetObject().SetActive(modeCode == mode::Mix);
}

void NamePanel(Parts& p) {
  const Theme& t = Theme::Current();
  Panel& panel = MakePanel(*p.root, "Panel Nombre", RectLayout::At({0.5f, 1}, {470, 100}, {0, -206}), t.surface.WithAlpha(0.92f), 52);
  panel.shadowSize = 14;
  panel.borderWidth = 2;
  panel.borderColor = t.primary.WithAlpha(0.7f);
  p.namePanel = &panel.GetObject();
  Object& photo = panel.GetObject().AddChild("Foto", RectLayout::At({0, 0.5f}, {84, 84}, {52, 0}));
  p.photoPanel = &photo;
  p.photo = &photo.Add<RawImage>();
  p.photo->circle = true;
  // The photo is 84 wide and centred at 52, so it ends at 94. The label starts at 104, which
  // leaves a gap of 10; a larger photo needs a larger inset.
  p.nameLabel = &MakeLabel(panel.GetObject(), "Nombre Jugador", RectLayout::Inset(104, 8, 24, 8), "",
                           t.textLarge, t.text, true, HAlign::Left);
  p.nameLabel->style.wrap = false;
}

void SpinArea(Parts& p) {
  const Theme& t = Theme::Current();
  Object& area = p.root->AddChild("Panel Inicio Botella", RectLayout::Fill());
  p.spinArea = &area;
  // Without a motion sensor a quick drag spins the bottle, and the hint says that instead.
  engine::Device* device = p.root->GetScene().GetEngine().GetPlatform().device;
  // A platform without a device object is treated like one without a motion sensor and gets the
  // drag hint.
  const char* hintKey = device && device->HasMotionSensor() ? "game.shake_hint" : "game.drag_hint";
  Label& hint = MakeCaption(area, "Texto Agitar", RectLayout::At({0.5f, 0}, {640, 50}, {0, 212}), hintKey, t.textBody,
                          t.textMuted, false);
  hint.style.shadowOffset = {0, -2};
  p.shakeHint = &hint.GetObject();
  // The button is a child of the root and not of the spin area, so hiding the area leaves it on
  // screen. That is why cardMode is given the area and the button separately.
  Button& spin = MakeTextButton(*p.root, "Button Girar", RectLayout::At({0.5f, 0}, {400, 124}, {0, 108}), "game.spin",
                            ButtonStyle::Gold);
  spin.GetObject().Add<MainControl>();
  AddPulse(spin.GetObject(), 0.05f);
  spin.AddListener([bottle = p.bottle] { bottle->Reinten(); });
  p.spinButton = &spin.GetObject();
}

// Changes the look of an existing cell and adds the badge along its top edge. The badge takes up 6
// to 38 from the top, a strip that the caller has to keep free of the icon.
void CurrentDeckBadge(Object& cell, Panel& background) {
  const Theme& t = Theme::Current();
  background.color = {1, 1, 1, 0.14f};
  background.borderWidth = 4;
  background.borderColor = t.gold;
  Panel& badge = MakePanel(cell, "Ahora", RectLayout::At({0.5f, 1}, {176, 32}, {0, -22}), t.gold, 16);
  Label& text = MakeCaption(badge.GetObject(), "Text", RectLayout::Fill(2), "game.now_playing", 19, t.textDark, true);
  text.style.wrap = false;
  text.style.minSize = 15;
}

// Builds the deck chooser and the veil shown while decks change. The mode code marks the current
// deck once, at building time; the mark does not move while the drawer exists.
void DeckDrawer(Parts& p, int modeCode) {
  const Theme& t = Theme::Current();
  Panel* card = nullptr;
  Object& drawer = ModalCard(*p.root, "Panel Barajas", {660, 900}, &card);
  p.deckDrawer = &drawer;
  Object& c = card->GetObject();
  MakeCaption(c, "Title", RectLayout::TopBand(30, 30, 110), "game.decks_title", t.textTitle, t.text, true);
  Object& grid = c.AddChild("Grid", RectLayout::Inset(20, 150, 20, 130));
  auto& layout = grid.Add<GridLayout>();
  // Three columns of 196 with gaps of 10 take 608 of the 620 left inside the card, and three rows
  // of 190 with gaps of 14 take 598 of 620. The eight decks fit in three rows; a tenth would need
  // a fourth row and overflow the grid.
  layout.columns = 3;
  layout.cellSize = {196, 190};
  layout.spacing = {10, 14};
  struct Entry {
    const char* art;
    const char* key;
    int code;
    // The FbuttonGame method that chooses this deck. Keeping it as a member pointer lets one loop
    // wire all the cells.
    void (FbuttonGame::*op)();
  };
  const Entry entries[] = {{"atrevido", "deck.atrevido", mode::Atrevido, &FbuttonGame::ModoATrevido},
                           {"divertido", "deck.divertido", mode::Divertido, &FbuttonGame::ModoDivertido},
                           {"caliente", "deck.caliente", mode::Caliente, &FbuttonGame::ModoCaliente},
                           {"sexuales", "deck.sexuales", mode::Sexuales, &FbuttonGame::ModoSexuales},
                           {"suaves", "deck.suaves", mode::Suaves, &FbuttonGame::ModoSuave},
                           {"picantes", "deck.picantes", mode::Picantes, &FbuttonGame::ModoPicante},
                           {"locos", "deck.locos", mode::Locos, &FbuttonGame::ModoLoco},
                           {"mix", "deck.mix", mode::Mix, &FbuttonGame::ModoMix}};
  for (const Entry& e : entries) {
    Object& cell = grid.AddChild(std::string("Modo ") + e.art, RectLayout::At({0.5f, 0.5f}, {196, 190}));
    Panel& bg = cell.Add<Panel>();
    bg.color = {1, 1, 1, 0.06f};
    bg.cornerRadius = t.radius;
    bg.raycastTarget = true;
    auto& button = cell.Add<Button>();
    bool current = e.code == modeCode;
    // The deck in play wears a ring and a badge; its icon gives the badge room.
    float icon = current ? 96 : 124;
    // With the badge, the 96 icon is centred at 88 and starts at 40, just under the badge's end at
    // 38. Without it, the 124 icon is centred at 72 and starts at 10.
    MakeImage(cell, "Icon", RectLayout::At({0.5f, 1}, {icon, icon}, {0, current ? -88.0f : -72.0f}),
              std::string("decks/") + e.art + ".svg");
    MakeCaption(cell, "Name", RectLayout::BottomBand(4, 8, 54), e.key, 27, t.text, true);
    if (current) CurrentDeckBadge(cell, bg);
    // The method pointer and the adults flag are copied into the listener, because the entries
    // array is gone once this function returns. The flag is worked out here, not at the tap.
    button.AddListener([&p, op = e.op, adults = ForAdults(std::string_view(e.art))] {
      // The mode change, the closing of the drawer and the veil are handed over as one action, so
      // none of them happens unless the adults panel runs it. p.adults is set after the drawer is
      // built and is read only at the tap.
      p.adults->Then(adults, [&p, op] {
        (p.buttons->*op)();
        p.deckDrawer->SetActive(false);
        p.switching->SetActive(true);
      });
    });
  }
  Button& close = MakeTextButton(c, "Button Cerrar", RectLayout::At({0.5f, 0}, {300, 90}, {0, 85}), "game.close",
                             ButtonStyle::Secondary);
  close.AddListener([&p] { p.deckDrawer->SetActive(false); });
  CloseOnBack(drawer, [&p] { p.deckDrawer->SetActive(false); });

  Object& switching = p.root->AddChild("Panel Cambiando", RectLayout::Fill());
  MakeVeil(switching, "Veil", 0.8f);
  MakeCaption(switching, "Text", RectLayout::At({0.5f, 0.5f}, {640, 100}), "game.switching", t.textTitle, t.text, true);
  switching.SetActive(false);
  p.switching = &switching;
}

// Creates the hidden drink holder and the cardMode component in every mode, and the sips chip just
// for the crazy deck. It reads p.spinArea and p.spinButton at once, so SpinArea must come first.
void DrinkChip(Parts& p, int modeCode) {
  const Theme& t = Theme::Current();
  Object& holder = p.root->AddChild("Panel Bebida", RectLayout::Fill());
  holder.SetActive(false);
  auto& variants = p.root->AddChild("Variantes").Add<cardMode>();
  variants.iniPanelbotella = p.spinArea;
  variants.btGiroBotel = p.spinButton;
  variants.panelChooseDrink = &holder;
  // The return must stay below the cardMode wiring: the other modes still need the component and
  // its panel, even though the holder is empty.
  if (modeCode != mode::Locos) return;
  // The crazy deck deals sips; a soft drink always counts.
  Panel& chip = MakePanel(holder, "Tragos", RectLayout::At({0, 0}, {190, 150}, {110, 330}), t.surface.WithAlpha(0.9f), t.radius);
  chip.raycastTarget = true;
  chip.borderWidth = 2;
  chip.borderColor = t.accent.WithAlpha(0.6f);
  auto& roll = chip.GetObject().Add<Button>();
  MakeCaption(chip.GetObject(), "Title", RectLayout::TopBand(8, 6, 44), "game.sips", t.textBody, t.textMuted, true);
  Label& number = MakeLabel(chip.GetObject(), "Numero", RectLayout::Inset(8, 34, 8, 40), "", 56, t.accent, true);
  MakeCaption(chip.GetObject(), "Hint", RectLayout::BottomBand(8, 6, 38), "game.sips_hint", t.textSmall, t.textMuted, false);
  auto& drinks = chip.GetObject().Add<DrinkCode>();
  drinks.numero = &number;
  roll.AddListener([&drinks] { drinks.RandonNumDrink(); });
}

void Rounds(Parts& p) {
  Object& control = p.root->AddChild("Control de rondas");
  p.end = &control.Add<finRondas>();
}

// What the players' taps do.
void Wire(Parts& p) {
  // Listeners that capture b by reference refer to the bottle component itself, not to this local
  // name, so they remain valid after Wire returns.
  ObjGiro& b = *p.bottle;
  TurnPanels& turn = p.turn;
  // Shared ending of all four verdicts. The listeners hold a copy of this lambda, since the local
  // one ends with Wire; the copy carries the reference to p.
  auto closeTask = [&p](Object* panel) {
    panel->SetActive(false);
    p.bottle->ActivarAgitar();
  };
  // The truth and dare taps go through the same four steps and differ only in the panel shown and
  // the bank's draw call. A change to one usually belongs in the other.
  turn.truthButton->Get<Button>()->AddListener([&p] {
    p.turn.truth.panel->SetActive(true);
    p.bank->GeneradorVerdad();
    p.bottle->PressButtonVoR();
    p.turn.choice->SetActive(false);
  });
  turn.dareButton->Get<Button>()->AddListener([&p] {
    p.turn.dare.panel->SetActive(true);
    p.bank->GenerarRetos();
    p.bottle->PressButtonVoR();
    p.turn.choice->SetActive(false);
  });
  // In each of the four answers the verdict is given to the bottle first and closeTask runs
  // second, so the result is in before ActivarAgitar is called for the next spin.
  turn.truth.done->AddListener([&b, closeTask, &p] {
    b.VerdaCumplido();
    closeTask(p.turn.truth.panel);
  });
  turn.truth.notDone->AddListener([&b, closeTask, &p] {
    b.VerdNoCumplido();
    closeTask(p.turn.truth.panel);
  });
  turn.dare.done->AddListener([&b, closeTask, &p] {
    b.RetoCumplido();
    closeTask(p.turn.dare.panel);
  });
  turn.dare.notDone->AddListener([&b, closeTask, &p] {
    b.RetoNoCumplido();
    closeTask(p.turn.dare.panel);
  });
  turn.loseOk->AddListener([&p] { p.turn.losePanel->SetActive(false); });
  CloseOnBack(*turn.losePanel, [&p] { p.turn.losePanel->SetActive(false); });
  for (Object* repeat : {turn.truth.repeat, turn.dare.repeat})
    repeat->Get<Button>()->AddListener([&p] { p.speech->RepetirHabla(); });
  // The Mix icon follows each drawn truth or dare.
  for (Object* panel : {turn.truth.panel, turn.dare.panel})
    panel->AddChild("Mix").Add<OnShow>().onShow = [&p] { p.mix->ChangeIcoMix(); };
  // The standings exist in two versions, with and without names, and each has its own pair of
  // buttons. Both pairs lead to the same places through the bottle's LoadScene.
  for (int i = 0; i < 2; ++i) {
    p.endPanels.playAgain[i]->AddListener([&b] { b.LoadScene(scene::Game); });
    p.endPanels.toMenu[i]->AddListener([&b] { b.LoadScene(scene::Menu); });
  }
}

// The bottle's seats, its name panel and the turn's panels.
void FillBottle(Parts& p) {
  ObjGiro& b = *p.bottle;
  // The index is the number of players, so one seat layout and one set of name animations are
  // handed over for each size from 2 to 15. Entries 0 and 1 are not touched. Raising the player
  // limit means extending this loop and the seat layouts together.
  for (int n = 2; n <= 15; ++n) {
    b.target[n] = p.seats.seats[n];
    b.grupNameAni[n] = p.seats.nameAnims[n];
  }
  b.playerName = p.nameLabel;
  b.playerNameReto = p.turn.dare.name;
  b.playerNameVerda = p.turn.truth.name;
  b.selectImagePlayer = p.photo;
  b.backTxtName = p.namePanel;
  b.playersImage = p.photoPanel;
  // The bottle gets the choice card here and the whole choice panel as MessgEmerg below; the two
  // are separate objects and must not be swapped.
  b.panelVoR = p.turn.choiceCard;
  b.textGiro = p.shakeHint;
  b.girarButton = p.spinButton;
  b.Fuente = &Sound(b.GetObject(), sound::Stop);
  b.MessgEmerg = p.turn.choice;
  b.buttonverda = p.turn.truthButton;
  b.panelVerd = p.turn.truth.panel;
  b.panelRet = p.turn.dare.panel;
  b.ObjRegreTex = p.turn.countdown;
  b.RegreCount = p.turn.countdownNumber;
  b.RegreAni = p.turn.countdownWarning;
  b.OutSound = &Sound(*p.turn.countdown, sound::Tick);
  b.Contador = p.roundLabel;
  b.TextRoun = p.roundAnim;
  b.emojiParticule = p.turn.emoji;
  b.uiMas = p.turn.plus;
  b.uiMenos = p.turn.minus;
  b.aniUiMas = p.turn.plusAnim;
  b.aniUiMenos = p.turn.minusAnim;
  // Each point sound has an object of its own, and the bottle receives the object, not the audio
  // source.
  Object& plusSound = p.root->AddChild("Sonido Mas");
  Sound(plusSound, sound::Plus);
  Object& minusSound = p.root->AddChild("Sonido Menos");
  Sound(minusSound, sound::Minus);
  b.maspoi = &plusSound;
  b.menospoint = &minusSound;
  b.losePanel = p.turn.losePanel;
  b.loseText = p.turn.loseText;
  b.loseHeading = p.turn.loseHeading;
  b.loseForfeit = p.turn.loseForfeit;
  b.hablardecicion = p.speech;
  b.funcioButt = p.buttons;
  b.GetData = p.bank;
}

// A pass on either task panel, once a turn, and the countdown of timed dares.
void PassAndTimer(Parts& p) {
  Object& holder = p.root->AddChild(kPassControlObject);
  auto& pass = holder.Add<PassControl>();
  pass.bank = p.bank;
  pass.bottle = p.bottle;
  pass.truthPass = &p.turn.truth.pass->GetObject();
  pass.darePass = &p.turn.dare.pass->GetObject();
  p.turn.truth.pass->AddListener([&pass] { pass.Pass(DeckKind::Truth); });
  p.turn.dare.pass->AddListener([&pass] { pass.Pass(DeckKind::Dare); });
  // A hook in each task panel calls Shown on the same PassControl, so it hears of every showing,
  // whichever panel opens.
  for (Object* panel : {p.turn.truth.panel, p.turn.dare.panel})
    panel->AddChild("Pase").Add<OnShow>().onShow = [&pass] { pass.Shown(); };

  auto& timer = holder.Add<DareTimer>();
  timer.bank = p.bank;
  // This is the same label that the bank holds as Reto, so the timer and the bank work on one
  // text.
  timer.dareText = p.turn.dare.text;
  timer.timer = p.turn.dare.timer;
  timer.startControl = p.turn.dare.timerStart;
  timer.judgeHint = p.turn.dare.judgeHint;
  timer.clock = p.turn.dare.timerClock;
  timer.doneText = Translated(timer, "game.timer_done");
  p.turn.dare.timerStart->Get<Button>()->AddListener([&timer] { timer.StartTimer(); });
}

void FillQuestionBank(Parts& p) {
  p.bank->Reto = p.turn.dare.text;
  p.bank->Verdad = p.turn.truth.text;
  // The seats are built before the spin button exists, so the seating component gets its button
  // here and not in BuildSeatLayouts.
  p.seats.seating->girarButon = p.spinButton;
}

// The end of the game: its panels and the judgement badges it hides.
void FillEnd(Parts& p) {
  finRondas& end = *p.end;
  end.creador = p.endPanels.standings;
  end.panelFinrondasCon = p.endPanels.withNames;
  end.panelFinrondasSin = p.endPanels.withoutNames;
  end.winerParticule = p.endPanels.confetti;
  end.masVerdad = p.turn.truth.plusBadge;
  end.menosVerdad = p.turn.truth.minusBadge;
  end.masReto = p.turn.dare.plusBadge;
  end.menosReto = p.turn.dare.minusBadge;
  end.tituloWiner = p.endPanels.winnerTitle;
  end.hablardecicion = p.speech;
  // The final sound is attached to the panel with names alone; the one without names gets no sound
  // here.
  Sound(*p.endPanels.withNames, sound::Final).playOnAwake = true;
}

void FillButtons(Parts& p) {
  FbuttonGame& fb = *p.buttons;
  fb.PanelMess = p.turn.messageAnimator;
  fb.PanelMensaje = p.turn.message;
  // The same veil that the deck drawer switches on, shared so that both cover the screen in the
  // same way.
  fb.fade = p.switching;
  fb.repeVozV = p.turn.truth.repeat;
  fb.repeVozR = p.turn.dare.repeat;

  auto& chosen = p.turn.choice->Add<ChosenName>();
  chosen.bottle = p.bottle;
  chosen.label = p.turn.choiceName;
}

}  // namespace

// Creates the parts first, then connects them. Rounds must come before BuildEndPanels, which needs
// p.end's object, and SpinArea before DrinkChip. The Fill functions, Wire and PassAndTimer stay
// last because they read pointers from nearly all the builders.
void BuildGameScene(Scene& scene) {
  // The parts live as long as the scene: the controls' listeners refer to them.
  auto& keep = scene.Root().AddChild("Scene Parts").Add<PartsHolder>();
  Parts& p = keep.parts;
  p.root = &scene.Root();
  // Read once and passed by value to the builders, so the table tint, the Mix icon, the sips chip
  // and the drawer's badge belong to the mode saved when the scene was built.
  int modeCode = scene.GetEngine().Prefs().GetInt(keys::Modo);
  p.root->AddChild("Reloj").Add<ClockSpeed>();
  Background(p, modeCode);
  QuestionBank(p);
  Bottle(p);
  p.seats = BuildSeatLayouts(*p.root, kTableCenter);
  Rounds(p);
  p.buttons = &p.root->AddChild("Botones Juego").Add<FbuttonGame>();
  TopBar(p, modeCode);
  NamePanel(p);
  SpinArea(p);
  DrinkChip(p, modeCode);
  p.turn = BuildTurnPanels(*p.root);
  p.endPanels = BuildEndPanels(*p.root, p.end->GetObject());
  DeckDrawer(p, modeCode);
  p.adults = &BuildAdultsOnlyPanel(*p.root, nullptr);
  BuildRulesPanels(*p.root);
  p.leavePanel = &BuildLeavePanel(*p.root, [&p] { p.bank->SalirButton(); });
  // Back closes the topmost panel (the deck drawer, the rules, the lose card); bare, it asks to leave.
  p.root->AddChild("Tecla Atras").Add<BackKey>().onBare = [&p] { AskToLeave(p); };
  FillBottle(p);
  FillQuestionBank(p);
  FillEnd(p);
  FillButtons(p);
  Wire(p);
  PassAndTimer(p);
}
