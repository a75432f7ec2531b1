#include "couples/CouplesScene.h"

#include "audio/Sounds.h"
#include "bottle/GameWidgets.h"
#include "bottle/TextToSpeech.h"
#include "couples/ComproPlay.h"
#include "couples/CoupleDecks.h"
#include "couples/Game2.h"
#include "couples/StadPareja.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Theme.h"
#include "game-state/ClockSpeed.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/ResourceDir.h"
#include "game-ui/AdultsOnly.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"

using namespace engine;

namespace {

constexpr Color kManTop = Color::Hex(0x6EC6FF), kManBottom = Color::Hex(0x1C5DB8);
constexpr Color kWomanTop = Color::Hex(0xFF8FAB), kWomanBottom = Color::Hex(0xC2185B);
constexpr Color kTruthTop = Color::Hex(0x5EE7F7), kTruthBottom = Color::Hex(0x0E9FB8);
constexpr Color kDareTop = Color::Hex(0xFF6FA3), kDareBottom = Color::Hex(0xD81B60);
constexpr Color kDaringTint = Color::Hex(0xFF3D5A);
// Any couple: the two teams' cards, in colours that say nothing of who is in them.
constexpr Color kTeam1Top = Color::Hex(0x4DD0C8), kTeam1Bottom = Color::Hex(0x00796B);
constexpr Color kTeam2Top = Color::Hex(0xB47CFF), kTeam2Bottom = Color::Hex(0x5B2A9E);
// High contrast: deep fills under white text, at well over 7:1.
constexpr Color kManDeep = Color::Hex(0x0A2A5E), kWomanDeep = Color::Hex(0x5C0A2E), kTeamDeep = Color::Hex(0x3A1452);
constexpr Color kTruthDeep = Color::Hex(0x003A42), kDareDeep = Color::Hex(0x5C0028);

constexpr Vec2 kCardSize{620, 184};
// The heart sits at the midpoint of the cards: (902 + 682) / 2 = 792. The cards are 220 apart and
// 184 tall, which leaves a gap of 36, so the 104 high heart overlaps both. Move the three values
// together.
constexpr float kManY = 902, kWomanY = 682, kHeartY = 792;
constexpr float kPromptY = 440;
constexpr Vec2 kPromptSize{660, 250};

void Recolor(Button& b, Color top, Color bottom, Color deep) {
  const Theme& th = Theme::Current();
  if (auto* p = b.GetObject().Get<Panel>()) {
    p->topColor = th.highContrast ? deep : top;
    p->color = th.highContrast ? deep : bottom;
    if (th.highContrast) {
      p->borderWidth = 3;
      p->borderColor = th.text;
    }
  }
  // On the bright cyan white would not read even at the choice's size: its text is dark there.
  if (Label* text = ButtonText(b.GetObject())) {
    text->style.color = th.highContrast ? th.text : th.InkOn(bottom);
    if (text->style.color == th.textDark) text->style.shadowOffset = {0, 0};
  }
}

// What the table shows between the names and the controls: a line that says what to do, or the drawn
// truth or dare.
struct PromptArea {
  Object* startHint = nullptr;
  Object* drawing = nullptr;
  Object* choose = nullptr;
  Object* truthBox = nullptr;
  Object* dareBox = nullptr;
  Object* truthPass = nullptr;  // the pass control of each box
  Object* darePass = nullptr;
};

// Follows the round: which line or sentence the prompt area shows, and the hearts when a pair is made.
class CoupleTableLook : public Behaviour {
 public:
  enum class Shown { None, Truth, Dare };
  Game2* game = nullptr;
  PromptArea area;
  ParticleEffect* hearts = nullptr;
  Animation* heartPop = nullptr;
  Object* roundPill = nullptr;
  Object* start = nullptr;
  CanvasGroup* womanCard = nullptr;
  Shown shown = Shown::None;
  // Set by the first press of the draw control and not cleared in this class, so the start hint
  // does not return between rounds of the same scene.
  bool started = false;

  void LateUpdate() override {
    if (!game) return;
    bool drawing = game->starH || game->starM;
    bool choosing = !drawing && game->VoRPanel && game->VoRPanel->ActiveSelf();
    if (drawing) shown = Shown::None;
    Set(area.startHint, !started);
    Set(area.drawing, drawing);
    Set(area.choose, choosing && shown == Shown::None);
    Set(area.truthBox, !drawing && shown == Shown::Truth);
    Set(area.dareBox, !drawing && shown == Shown::Dare);
    // While the pair chooses, the start control is of no use: it makes room for the choice.
    Set(start, !choosing || shown != Shown::None);
    Set(area.truthPass, game->CanPass());
    Set(area.darePass, game->CanPass());
    // The round counter shows once there is a round to count; the woman's card waits in the shade while
    // the man is drawn.
    Set(roundPill, game->Ronda && !game->Ronda->text.empty());
    if (womanCard) womanCard->alpha = game->starH ? 0.55f : 1.0f;
    bool pairing = game->womanNameAni && game->womanNameAni->IsPlaying();
    if (heartPop && !heartPop->IsPlaying()) heartPop->Play("Pulse");
    if (pairing && !wasPairing_) {
      if (hearts) hearts->Play();
      if (heartPop) heartPop->Play("Pareja");
    }
    wasPairing_ = pairing;
  }

 private:
  // Accepts null, so the look can run before its widgets are assigned, and calls SetActive just
  // when the state differs, because LateUpdate repeats the same request on every pass.
  static void Set(Object* o, bool on) {
    if (o && o->ActiveSelf() != on) o->SetActive(on);
  }
  bool wasPairing_ = false;
};

// Leaves the daring level when its question is closed without a yes.
class DaringUnanswered : public Behaviour {
 public:
  AdultsOnly* adults = nullptr;
  ComproPlay* check = nullptr;
  void LateUpdate() override {
    if (done_ || !adults || !check || (adults->panel && adults->panel->ActiveSelf())) return;
    done_ = true;
    if (!adults->Answered()) check->Normales();
  }

 private:
  bool done_ = false;
};

struct Table {
  Object* roundPill = nullptr;
  Object* root = nullptr;
  Game2* game = nullptr;
  CoupleTableLook* look = nullptr;
  int level = 0;
  bool anyCouple = false;
  Button* toDaring = nullptr;  // wired once the adults' question is built, over everything else
  ComproPlay* check = nullptr;
};

void Background(Table& t) {
  Object& root = *t.root;
  root.Add<Camera>().backgroundColor = Theme::Current().background;
  Image& back = MakeImage(root, "Mesa Parejas", RectLayout::Fill(), "backdrops/parejas.svg");
  back.preserveAspect = false;
  if (t.level == couples::Daring) back.color = Color::Lerp({1, 1, 1, 1}, kDaringTint, 0.3f);
  // High contrast: the table stays dark and still, so that nothing drifts behind a text.
  if (Theme::Current().highContrast) {
    back.color = Theme::Current().Backdrop();
    return;
  }
  // Faint hearts drift up all over the table.
  Object& drift = root.AddChild("Corazones", RectLayout::At({0.5f, 0.5f}, {10, 10}));
  auto& fx = drift.Add<ParticleEffect>();
  fx.shape = ParticleEffect::Shape::Sprite;
  fx.sprites = {LoadArt(root, "particles/heart.svg")};
  fx.colors = {kWomanTop.WithAlpha(0.35f), kManTop.WithAlpha(0.3f), Color::Hex(0xFFFFFF, 0.25f)};
  fx.burst = 8;
  fx.rate = 1.5f;
  fx.lifetime = {GameSeconds(3), GameSeconds(5)};
  fx.speed = {6, 16};
  fx.angle = {80, 100};
  fx.size = {16, 34};
  fx.gravity = 0;
  fx.spin = {-20, 20};
  fx.emitArea = {700, 1200};
  fx.playOnStart = true;
  fx.frameRate = 15;  // they drift a pixel a step: no need to draw the table at every frame
}

Animation& TopBar(Table& t) {
  const Theme& th = Theme::Current();
  Object& root = *t.root;
  Button& leave = MakeIconButton(root, "Button Salir", RectLayout::At({0, 1}, {96, 96}, {70, -70}), "icons/back.svg");
  leave.AddListener([game = t.game] { game->SalirButton(); });

  Panel& pill = MakePanel(root, "Rondas", RectLayout::At({0.5f, 1}, {250, 80}, {-20, -70}),
                          th.highContrast ? th.surface : th.surface.WithAlpha(0.9f), 40);
  pill.borderWidth = 2;
  pill.borderColor = th.gold.WithAlpha(0.6f);
  Label& round = MakeLabel(pill.GetObject(), "Ronda", RectLayout::Fill(10), "", th.textLarge, th.text, true);
  round.style.wrap = false;
  round.style.minSize = 24;
  t.game->Ronda = &round;
  t.roundPill = &pill.GetObject();
  auto& bump = pill.GetObject().Add<Animation>();
  AnimationClip clip;
  clip.tweens = {Tween::Scale(1.3f, 1.0f, GameSeconds(0.4f), Ease::OutElastic)};
  bump.AddClip(clip);

  Panel& chip = MakePanel(root, "Nivel Actual", RectLayout::At({0.5f, 1}, {250, 44}, {-20, -142}),
                          th.highContrast ? th.surface : Color{0, 0, 0, 0.3f}, 22);
  bool daring = t.level == couples::Daring;
  Label& level = MakeCaption(chip.GetObject(), "Texto", RectLayout::Fill(4),
                             daring ? "couples.level.daring" : "couples.level.normal", th.textSmall,
                             th.highContrast ? th.text : daring ? Color::Hex(0xFFB3C1) : th.textMuted, true);
  level.style.wrap = false;

  // The way to the other level: a new round count with the same names.
  Object& marker = root.AddChild("Nivel Pareja");
  auto& check = marker.Add<ComproPlay>();
  Button& toNormal = MakeTextButton(root, "NormalPareja", RectLayout::At({1, 1}, {190, 76}, {-110, -70}),
                                    "couples.normal", ButtonStyle::Secondary);
  toNormal.AddListener([&check] { check.Normales(); });
  Button& toDaring = MakeTextButton(root, "AtrevidoPareja", RectLayout::At({1, 1}, {190, 76}, {-110, -70}),
                                    "couples.daring", ButtonStyle::Danger);
  t.toDaring = &toDaring;
  t.check = &check;
  // The switch names the level it leads to, with that level's face.
  for (auto [b, face] : {std::pair{&toNormal, "emoji/blush.svg"}, std::pair{&toDaring, "emoji/fire.svg"}}) {
    if (Label* text = ButtonText(b->GetObject())) {
      text->GetObject().layout = RectLayout::Inset(62, 6, 14, 6);
      text->style.size = 26;
      text->style.minSize = 20;
    }
    MakeImage(b->GetObject(), "Icon", RectLayout::At({0, 0.5f}, {48, 48}, {40, 0}), face);
  }
  auto& stad = marker.Add<StadPareja>();
  stad.NormalPareja = &toNormal.GetObject();
  stad.AtrevidoPareja = &toDaring.GetObject();
  return bump;
}

// Handles into one card, which BuildCouplesScene copies into Game2's fields; the scene's objects
// own the widgets.
struct NameCard {
  Label* name = nullptr;
  Object* avatar = nullptr;
  Animation* drawing = nullptr;
  Animation* picked = nullptr;
};

NameCard BuildNameCard(Object& root, const char* object, const char* avatarName, const char* label, const char* art,
                       float y, Color top, Color bottom, Color deep) {
  const Theme& th = Theme::Current();
  NameCard card;
  Panel& face = MakePanel(root, object, RectLayout::At({0.5f, 0}, kCardSize, {0, y}), th.highContrast ? deep : bottom,
                          th.radiusLarge);
  face.topColor = th.highContrast ? deep : top;
  face.borderWidth = 4;
  face.borderColor = th.highContrast ? th.text : Color::Hex(0xFFFFFF, 0.45f);
  face.shadowSize = th.shadow * 1.4f;
  Object& o = face.GetObject();
  MakePanel(o, "Brillo", RectLayout::Fill(), Color::Hex(0xFFFFFF, 0.0f), th.radiusLarge);
  card.avatar = &MakeImage(o, avatarName, RectLayout::At({0, 0.5f}, {132, 132}, {92, 0}), art).GetObject();
  card.name = &MakeLabel(o, label, RectLayout::Inset(172, 16, 28, 16), "?", th.textHero, th.text, true);
  card.name->style.wrap = false;
  card.name->style.minSize = 34;
  card.name->style.shadowOffset = {0, -4};

  // While the names flash the card throbs; when one stays it pops and flashes white.
  card.drawing = &o.Add<Animation>();
  AnimationClip throb;
  throb.wrap = AnimationClip::Wrap::PingPong;
  throb.tweens = {Tween::Scale(1.0f, 1.04f, GameSeconds(0.18f), Ease::InOutSine),
                  Tween::Rotate(-1.2f, 1.2f, GameSeconds(0.18f), Ease::InOutSine)};
  card.drawing->AddClip(throb);
  card.drawing->steps.rate = 30;  // the names flash slower than that
  card.picked = &o.Add<Animation>();
  AnimationClip pop;
  pop.tweens = {Tween::Scale(1.22f, 1.0f, GameSeconds(0.55f), Ease::OutBack), Tween::Rotate(0, 0, GameSeconds(0.55f))};
  // The white flash would wash out the name under it: not in high contrast.
  if (!th.highContrast)
    pop.tweens.push_back(
        Tween::Tint(Color::Hex(0xFFFFFF, 0.75f), Color::Hex(0xFFFFFF, 0.0f), GameSeconds(0.8f), Ease::OutQuad).On("Brillo"));
  card.picked->AddClip(pop);
  return card;
}

// The hearts that burst from the heart when a pair is made; they are gone before anyone reads the names
// under them.
ParticleEffect& PairBurst(Object& root) {
  const Theme& th = Theme::Current();
  Object& burst = root.AddChild("Corazones Pareja", RectLayout::At({0.5f, 0}, {10, 10}, {0, kHeartY}));
  auto& fx = burst.Add<ParticleEffect>();
  fx.shape = ParticleEffect::Shape::Sprite;
  fx.sprites = {LoadArt(root, "particles/heart.svg")};
  fx.colors = {kWomanTop, Color::Hex(0xFF3D7F), th.gold, kManTop};
  fx.burst = 36;
  fx.speed = {160, 420};
  fx.angle = {0, 360};
  fx.size = {22, 50};
  fx.gravity = -120;
  fx.lifetime = {GameSeconds(0.45f), GameSeconds(0.8f)};
  fx.emitArea = {80, 40};
  return fx;
}

// The heart between the two names: it beats, and jumps when a pair is made.
Animation& Heart(Object& root) {
  Image& heart = MakeImage(root, "Corazon", RectLayout::At({0.5f, 0}, {104, 104}, {0, kHeartY}), "icons/heart.svg");
  heart.color = Color::Hex(0xFF3D7F);
  Animation& anim = AddPulse(heart.GetObject(), 0.12f, GameSeconds(1.2f));
  AnimationClip jump;
  // CoupleTableLook plays this clip by name, alongside the "Pulse" one on the same Animation, so
  // the two strings must agree.
  jump.name = "Pareja";
  jump.tweens = {Tween::Scale(1.8f, 1.0f, GameSeconds(0.7f), Ease::OutElastic)};
  anim.AddClip(jump);
  return anim;
}

// Each line fills the same holder, so they would be drawn over one another if two were active.
Label& PromptLine(Object& area, const char* name, const char* key, Color color) {
  Label& l = MakeCaption(area, name, RectLayout::Fill(30), key, Theme::Current().textLarge, color, true);
  l.style.shadowOffset = {0, -3};
  return l;
}

// One of the two sentence boxes: a coloured card with its icon and title over the sentence.
Object& SentenceBox(Object& area, const char* name, const char* label, bool truth, Label*& text, Object*& pass) {
  const Theme& th = Theme::Current();
  Color top = truth ? kTruthTop : kDareTop;
  if (th.highContrast) top = truth ? th.accent : th.primary;
  Panel& box = MakePanel(area, name, RectLayout::Fill(), th.highContrast ? th.surface : th.surface.WithAlpha(0.94f),
                         th.radiusLarge);
  box.topColor = th.highContrast ? th.surface : Color::Lerp(th.surfaceRaised, top, 0.3f);
  box.borderWidth = 3;
  box.borderColor = top.WithAlpha(th.highContrast ? 1.0f : 0.8f);
  box.shadowSize = th.shadow;
  Object& o = box.GetObject();
  MakeImage(o, "Icon", RectLayout::At({0, 1}, {64, 64}, {62, -46}), truth ? "icons/truth.svg" : "icons/dare.svg").color =
      top;
  Label& title = MakeCaption(o, "Title", {{0, 1}, {1, 1}, {100, -78}, {-196, -14}, {0.5f, 0.5f}}, truth ? "game.truth" : "game.dare",
                             th.textTitle * 0.8f, top, true, HAlign::Left);
  title.style.wrap = false;
  // Once a round, a new prompt of the same kind in place of this one.
  Button& skip = MakeTextButton(o, "Button Pasar", RectLayout::At({1, 1}, {170, 60}, {-101, -46}), "game.pass",
                                ButtonStyle::Ghost);
  pass = &skip.GetObject();
  text = &MakeLabel(o, label, RectLayout::Inset(30, 22, 30, 84), "", 36, th.text, true);
  text->style.minSize = 22;
  text->style.lineSpacing = 1.15f;
  auto& pop = o.Add<Animation>();
  AnimationClip in;
  in.tweens = {Tween::Scale(0.85f, 1, GameSeconds(0.35f), Ease::OutBack), Tween::Fade(0, 1, GameSeconds(0.2f))};
  pop.AddClip(in);
  pop.playOnStart = true;
  o.Add<CanvasGroup>();
  o.SetActive(false);
  return o;
}

PromptArea BuildPromptArea(Table& t) {
  const Theme& th = Theme::Current();
  PromptArea area;
  Object& holder = t.root->AddChild("Zona Prompt", RectLayout::At({0.5f, 0}, kPromptSize, {0, kPromptY}));
  area.startHint = &PromptLine(holder, "Pista Inicio", "couples.start_hint", th.textMuted).GetObject();
  area.drawing = &PromptLine(holder, "Pista Sorteo", "couples.drawing", th.gold).GetObject();
  area.choose = &PromptLine(holder, "Pista Elegir", "couples.choose", th.text).GetObject();
  area.drawing->SetActive(false);
  area.choose->SetActive(false);
  area.truthBox = &SentenceBox(holder, "Caja Verdad", "Verdad", true, t.game->Verdad, area.truthPass);
  area.dareBox = &SentenceBox(holder, "Caja Reto", "Reto", false, t.game->Reto, area.darePass);
  Game2* game = t.game;
  OnTap(*area.truthPass->Get<Button>(), nullptr, [game] { game->Pasar(DeckKind::Truth); });
  OnTap(*area.darePass->Get<Button>(), nullptr, [game] { game->Pasar(DeckKind::Dare); });
  return area;
}

Object& Choice(Table& t) {
  Object& panel = t.root->AddChild("VoRPanel", RectLayout::At({0.5f, 0}, {660, 116}, {0, 236}));
  Button& truth = MakeTextButton(panel, "Button Verdad", {{0, 0}, {0.5f, 1}, {0, 0}, {-12, 0}, {0.5f, 0.5f}},
                                 "game.truth", ButtonStyle::Primary);
  Recolor(truth, kTruthTop, kTruthBottom, kTruthDeep);
  Button& dare = MakeTextButton(panel, "Button Reto", {{0.5f, 0}, {1, 1}, {12, 0}, {0, 0}, {0.5f, 0.5f}}, "game.dare",
                                ButtonStyle::Primary);
  Recolor(dare, kDareTop, kDareBottom, kDareDeep);
  Game2* game = t.game;
  CoupleTableLook* look = t.look;
  truth.AddListener([game, look] {
    game->GENERARverdad();
    if (!game->Verdad->text.empty()) look->shown = CoupleTableLook::Shown::Truth;
  });
  dare.AddListener([game, look] {
    game->GENERARretos();
    if (!game->Reto->text.empty()) look->shown = CoupleTableLook::Shown::Dare;
  });
  auto& appear = panel.Add<Animation>();
  AnimationClip in;
  in.tweens = {Tween::Move({0, -40}, {0, 0}, GameSeconds(0.3f), Ease::OutBack), Tween::Fade(0, 1, GameSeconds(0.2f))};
  appear.AddClip(in);
  panel.Add<CanvasGroup>();
  appear.playOnStart = true;
  return panel;
}

// The listener resets shown at once, so the old sentence goes away with the press even before a
// draw flag is seen. roundBump refers to the component on the counter pill, which has to outlive
// this button.
Button& StartControl(Table& t, Animation& roundBump) {
  Button& start = MakeTextButton(*t.root, "Button Sortear", RectLayout::At({0.5f, 0}, {470, 120}, {0, 96}),
                                 "couples.draw", ButtonStyle::Gold);
  AddPulse(start.GetObject(), 0.05f);
  Game2* game = t.game;
  CoupleTableLook* look = t.look;
  start.AddListener([game, look, &roundBump] {
    game->IniciarH();
    look->started = true;
    look->shown = CoupleTableLook::Shown::None;
    roundBump.Play();
  });
  return start;
}

}  // namespace

void BuildCouplesScene(Scene& scene) {
  Engine& engine = scene.GetEngine();
  // What the builders share while the scene is put together; the controls keep only the behaviours.
  Table t;
  t.root = &scene.Root();
  t.level = engine.Prefs().GetInt(keys::ModParejas);
  t.root->AddChild("Reloj").Add<ClockSpeed>();
  t.anyCouple = engine.Prefs().GetInt(keys::tipoPareja) == 1;
  Background(t);

  Object& control = t.root->AddChild("Game2");
  t.game = &control.Add<Game2>();
  Game2& game = *t.game;
  const CoupleDecks& shipped = CoupleDecks::Shipped(ResourceDir() + "/content");
  game.decks = shipped.decks;
  game.tags = shipped.tags;
  Platform& platform = engine.GetPlatform();
  game.sonidoChangeName = LoadSound(platform, sound::NameChange);
  game.sonidoFinal = LoadSound(platform, sound::Final);
  game.outsound = &control.AddChild("outsound").Add<AudioSource>();
  game.outsound2 = &control.AddChild("outsound2").Add<AudioSource>();
  Object& voice = t.root->AddChild("TextToSpeech");
  game.textSSpeech = &voice.Add<TextToSpeech>();
  game.textSSpeech->audioSource = &voice.Add<AudioSource>();
  t.look = &t.root->AddChild("Vista Mesa").Add<CoupleTableLook>();
  t.look->game = &game;

  Animation& roundBump = TopBar(t);
  const Theme& th = Theme::Current();
  Label& title = MakeCaption(*t.root, "Titulo Parejas", RectLayout::At({0.5f, 0}, {640, 70}, {0, 1062}),
                             "couples.round.title", th.textTitle, th.gold, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};

  // Two teams of any couple share one look: neither card is a woman's or a man's.
  NameCard man = BuildNameCard(*t.root, "Tarjeta Hombre", "AniHombreNull", "Hombre",
                               t.anyCouple ? "couples/person.svg" : "couples/man.svg", kManY,
                               t.anyCouple ? kTeam2Top : kManTop, t.anyCouple ? kTeam2Bottom : kManBottom,
                               t.anyCouple ? kTeamDeep : kManDeep);
  NameCard woman = BuildNameCard(*t.root, "Tarjeta Mujer", "AniMujerNull", "Mujer",
                                 t.anyCouple ? "couples/person.svg" : "couples/woman.svg", kWomanY,
                                 t.anyCouple ? kTeam1Top : kWomanTop, t.anyCouple ? kTeam1Bottom : kWomanBottom,
                                 t.anyCouple ? kTeamDeep : kWomanDeep);
  t.look->heartPop = &Heart(*t.root);
  t.look->hearts = &PairBurst(*t.root);
  t.look->roundPill = t.roundPill;
  t.look->womanCard = &woman.name->GetObject().Parent()->Add<CanvasGroup>();
  game.Hombre = man.name;
  game.Mujer = woman.name;
  game.AniHombreNull = man.avatar;
  game.AniMujerNull = woman.avatar;
  game.NullMenAni = man.drawing;
  game.NullWomanAni = woman.drawing;
  game.MenNameAni = man.picked;
  game.womanNameAni = woman.picked;

  t.look->area = BuildPromptArea(t);
  game.VoRPanel = &Choice(t);
  game.Inibutton = &StartControl(t, roundBump);
  t.look->start = &game.Inibutton->GetObject();

  // The daring level only once the group said it is 18 or older; a daring level stored before anyone
  // was asked asks now, and taking it back plays the normal level.
  AdultsOnly& adults = BuildAdultsOnlyPanel(*t.root, nullptr);
  t.toDaring->AddListener([check = t.check, &adults] { adults.Then(true, [check] { check->Atrevidos(); }); });
  if (t.level == couples::Daring && !adults.Answered()) {
    adults.Then(true, nullptr);
    auto& back = t.root->AddChild("Nivel Sin Respuesta").Add<DaringUnanswered>();
    back.adults = &adults;
    back.check = t.check;
  }

  // Back leaves the round at once: it keeps no score to lose.
  t.root->AddChild("Tecla Atras").Add<BackKey>().onBare = [&game] { game.SalirButton(); };
}
