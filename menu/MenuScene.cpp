/*
 * Builds the main menu's whole object tree in code and wires its buttons. FuncioButt is the hub:
 * the builders leave pointers in it (the title's animator, the voice button, the heart particles,
 * the own deck's panel), and taps come back to it as method calls. Siblings are drawn in the order
 * they are added, so the build order in BuildMenuScene is also the stacking order. It matters for
 * wiring too: the get-ready screen comes before the title that captures it, the settings panel
 * before the gear that opens it, and the title before the share control that looks up its motto.
 * Small behaviours declared here watch state every frame or run a timer.
 */
#include "menu/MenuScene.h"

#include <algorithm>
#include <cstdio>

#include "audio/SettingsPanel.h"
#include "game-ui/BackKey.h"
#include "game-ui/SoundClick.h"
#include "audio/SoundObjects.h"
#include "audio/VoiceSample.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ArtAhead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/MainControl.h"
#include "game-state/ClockSpeed.h"
#include "game-state/Config.h"
#include "menu/AniTxt.h"
#include "menu/FuncioButt.h"
#include "menu/Gift.h"
#include "menu/Lanzamiento.h"
#include "menu/MenuModals.h"
#include "menu/MenuPanels.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/TraductorMult.h"
#include "menu/ModeSelection.h"
#include "menu/delayActive.h"
#include "menu/shareTutodIni.h"
#include "services/RatingPanels.h"
#include "services/ShareToast.h"
#include "services/notifiPush.h"
#include "services/txtShare.h"

using namespace engine;

namespace {

// Ambient loops move smoothly enough at this many steps a second, and the loop sleeps in between.
constexpr float kAmbientRate = 30;
// Label keys, shown in this order. BuildTips compares against the text "tip.shake" to swap that
// tip, so renaming the key here means renaming it there.
constexpr const char* kTips[] = {"tip.shake", "tip.points", "tip.rounds", "tip.nameless", "tip.winner"};
// The first picture is the one the title starts with; the whole list, first included, goes to
// Gift::changeImage.
constexpr const char* kGiftPictures[] = {"emoji/party.svg", "emoji/laugh.svg", "emoji/wink.svg",
                                         "emoji/devil.svg", "emoji/fire.svg",  "emoji/kiss.svg"};

// The own deck's panel hides the mode selection while it is open; once it has closed itself, the
// selection comes back.
class ReturnFromOwnDeck : public Behaviour {
 public:
  // Set right after the component is added; until then Update does nothing.
  FuncioButt* menu = nullptr;
  void Update() override {
    // NumeroVoR stays null when no panel is registered as "own", and then there is nothing to
    // bring back.
    if (!menu || !menu->NumeroVoR || !menu->DesacModSelection) return;
    // Tested every frame, not on an event: whenever both are switched off, the selection is
    // switched on again. ActiveSelf looks at the objects' own switches, so a hidden parent does
    // not count as a closed panel.
    if (!menu->NumeroVoR->ActiveSelf() && !menu->DesacModSelection->ActiveSelf()) menu->DesacModSelection->SetActive(true);
  }
};

// Says in the log, once, the first frame in which a tap on Play would reach it: how long a start takes
// until the game can be played (the start-up benchmark reads the line).
class SayWhenPlayable : public Behaviour {
 public:
  Button* play = nullptr;
  void LateUpdate() override {
    if (!play || said_ || !play->IsUsable()) return;
    Vec2 c[4];
    play->GetObject().WorldCorners(c);
    // Tests the middle of the button, halfway between two opposite corners. The hit may be a child
    // such as the caption, so the loop climbs the parents until it meets the button or runs out.
    Object* hit = EventSystem::HitTest(GetScene(), (c[0] + c[2]) / 2);
    while (hit && hit != &play->GetObject()) hit = hit->Parent();
    // Something else covers the button, such as an open modal; the test is repeated next frame.
    if (!hit) return;
    said_ = true;
    char when[96];
    // RealTime is in seconds: 0.85 is logged as 850 ms.
    std::snprintf(when, sizeof when, "Play takes a tap %.0f ms after the first frame", Clock().RealTime() * 1000);
    Log::Info(when);
  }

 private:
  // Set once the line is logged, which ends the hit test on later frames.
  bool said_ = false;
};

// Tweens find their targets by object name, so the names here must match those given in
// BuildTitle; a tween without On acts on the title itself.
void AddTitleStates(Animator& animator) {
  AnimationClip enter;
  // The parts overlap instead of queuing: the logo grows from 0 to 0.7, the motto fades in from
  // 0.35 to 0.75, Play grows from 0.45 to 0.95 and quick play fades in from 0.7 to 1.1, all in
  // game seconds.
  enter.tweens = {Tween::Scale(0.4f, 1, GameSeconds(0.7f), Ease::OutBack).On("Logo"),
                  Tween::Fade(0, 1, GameSeconds(0.35f)).On("Logo"),
                  Tween::Fade(0, 1, GameSeconds(0.4f), Ease::Linear, GameSeconds(0.35f)).On("Lema"),
                  Tween::Scale(0, 1, GameSeconds(0.5f), Ease::OutBack, GameSeconds(0.45f)).On("Marco Jugar"),
                  Tween::Fade(0, 1, GameSeconds(0.4f), Ease::Linear, GameSeconds(0.7f)).On("Rapido")};
  animator.AddState("Entrada", enter);
  AnimationClip exit;
  // Play swells until 0.12, then shrinks away until 0.34. The title's own fade runs from 0.15 to
  // 0.45, so it is the last to finish.
  exit.tweens = {Tween::Scale(1, 1.18f, GameSeconds(0.12f), Ease::OutQuad).On("Marco Jugar"),
                 Tween::Scale(1.18f, 0, GameSeconds(0.22f), Ease::InQuad, GameSeconds(0.12f)).On("Marco Jugar"),
                 Tween::Move({0, 0}, {0, 60}, GameSeconds(0.35f), Ease::InQuad).On("Logo"),
                 Tween::Fade(1, 0, GameSeconds(0.3f), Ease::Linear, GameSeconds(0.15f))};
  animator.AddState("Salida", exit);
  // Back from the deck carousel: the entry again, the whole title faded back in.
  AnimationClip back = enter;
  // The exit leaves the title itself at zero opacity and the logo 60 units up. The entry tweens
  // touch neither, so without these two additions the returning title would stay invisible.
  back.tweens.push_back(Tween::Fade(0, 1, GameSeconds(0.3f)));
  back.tweens.push_back(Tween::Move({0, 60}, {0, 0}, GameSeconds(0.35f), Ease::OutQuad).On("Logo"));
  animator.AddState("Vuelta", back);
  animator.AddBool("Salida False", "Salida");
  animator.entryState = "Entrada";
}

// Returns the title's root, which BuildMenuScene hands on to the promotion panel. The quick play
// handler keeps references to menu and launch, so both must live as long as the button.
Object& BuildTitle(Object& root, FuncioButt& menu, Lanzamiento& launch, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& title = root.AddChild("Inicio", RectLayout::Fill());
  auto& animator = title.Add<Animator>();
  AddTitleStates(animator);
  menu.BtIni = &animator;

  MakeImage(title, "Logo", RectLayout::At({0.5f, 0.705f}, {580, 218}), "logo.svg");
  // Shares the logo's anchor. The logo reaches 290 by 109 units from its centre, so an offset of
  // (276, 100) puts the gift on its upper right corner.
  Image& gift = MakeImage(title, "Gift", RectLayout::At({0.5f, 0.705f}, {104, 104}, {276, 100}), kGiftPictures[0]);
  gift.GetObject().transform.rotation = -14;
  auto& cycle = gift.GetObject().Add<Gift>();
  for (const char* p : kGiftPictures) cycle.changeImage.push_back(LoadArt(root, p));

  // BuildShareControl finds this label by the name "Lema" to use it as the shared text.
  Label& motto = MakeCaption(title, "Lema", RectLayout::At({0.5f, 0.575f}, {640, 56}), "menu.tagline", 34, t.textMuted, true);
  motto.style.wrap = false;

  // The frame is scaled by the entry and exit states, the button inside it by the pulse. On a
  // single object the two animations would overwrite each other's scale.
  Object& frame = title.AddChild("Marco Jugar", RectLayout::At({0.5f, 0.44f}, {470, 140}));
  Button& play = MakeTextButton(frame, "Boton Jugar", RectLayout::Fill(), "menu.play", ButtonStyle::Primary);
  play.GetObject().Add<MainControl>();
  if (Label* text = ButtonText(play.GetObject())) text->style.size = 60;
  auto& beat = play.GetObject().Add<Animation>();
  AnimationClip pulse;
  // Back and forth between 1 and 1.05, so a full beat takes twice the tween's length, 1.2 game
  // seconds.
  pulse.wrap = AnimationClip::Wrap::PingPong;
  pulse.tweens = {Tween::Scale(1, 1.05f, GameSeconds(0.6f), Ease::InOutSine)};
  beat.AddClip(pulse);
  beat.playOnStart = true;
  beat.steps.rate = kAmbientRate;
  OnTap(play, &click, [&menu] { menu.Play(); });
  root.AddChild("Aviso Jugar").Add<SayWhenPlayable>().play = &play;

  // A full-size group, so that one fade on "Rapido" takes the button and its hint together.
  Object& quick = title.AddChild("Rapido", RectLayout::Fill());
  Button& fast = MakeTextButton(quick, "Juego Rapido", RectLayout::At({0.5f, 0.322f}, {420, 90}), "menu.quickPlay",
                                ButtonStyle::Gold);
  MakeCaption(quick, "Pista Rapido", RectLayout::At({0.5f, 0.268f}, {600, 40}), "menu.quickHint", 24, t.textMuted);
  // Quick play always shows this deck's art. Both pictures are requested while the menu is built
  // and captured by value, so the handler holds its own copies.
  auto art = LoadArt(root, "decks/divertido.svg");
  auto backdrop = LoadArt(root, "backdrops/divertido.svg");
  OnTap(fast, &click, [&menu, &launch, art, backdrop] {
    menu.OfSInNombre();
    launch.Mostrar(art, backdrop, false);
    menu.ModSelectionNormalButton();
  });
  return title;
}

// The sharing hint: a bubble under the share control that takes no tap and goes by itself.
class HintTime : public Behaviour {
 public:
  void OnEnable() override {
    // Every showing gets its full seven seconds. A timer left from an earlier showing could
    // otherwise cut this one short: shown at 0, hidden at 2 and shown again at 5, the bubble would
    // go at 7.
    CancelInvoke();
    Invoke([this] { GetObject().SetActive(false); }, GameSeconds(7));
  }
};

// Needs the scene root as well as the bar, because the motto lies in another layer. BuildTitle
// must have run before; without the motto, the invitation's content is left unset.
void BuildShareControl(Object& root, Object& bar, const Config& config, SoundClick& click) {
  const Theme& t = Theme::Current();
  Button& share = MakeIconButton(bar, "Boton Compartir", RectLayout::At({1, 0.5f}, {84, 84}, {-254, 0}),
                                 "icons/share.svg");
  auto& invite = share.GetObject().Add<txtShare>();
  invite.title = "BRINDALIA";
  invite.linkGame = config.storePage;
  invite.className = config.androidShareClass;
  // What is shared is the motto the title shows, in the players' language.
  if (Object* motto = root.Find("Lema")) invite.content = motto->Get<Label>();

  // Centred 100 units left of the share button, the bubble spans -534 to -174 from the bar's right
  // edge. The arrow, 80 in from the bubble's right side, lands at -254, exactly under the button.
  Object& hint = bar.AddChild("backgrounTutoShared", RectLayout::At({1, 0.5f}, {360, 96}, {-254 - 100, -104}));
  // Added before the bubble and so drawn behind it: of the turned square only the tip shows, about
  // 18 units above the bubble's edge.
  Panel& arrow = MakePanel(hint, "Flecha", RectLayout::At({1, 1}, {26, 26}, {-80, 0}), t.gold, 4);
  arrow.GetObject().transform.rotation = 45;
  Panel& bubble = MakePanel(hint, "Burbuja", RectLayout::Fill(), t.gold, 30);
  bubble.topColor = Color::Hex(0xFFE08A);
  bubble.shadowSize = t.shadow * 0.6f;
  Label& text = MakeCaption(bubble.GetObject(), "Texto", RectLayout::Fill(14), "share.hint", t.textSmall, t.textDark, true);
  text.style.minSize = 18;
  hint.Add<HintTime>();
  hint.SetActive(false);
  // On an object of its own, which stays active while the bubble it points to is hidden.
  bar.AddChild("Tutorial Compartir").Add<shareTutodIni>().backgrounTutoShared = &hint;

  Object* hintObject = &hint;
  OnTap(share, &click, [&invite, hintObject] {
    hintObject->SetActive(false);
    invite.OnMouseDowd();
  });
}

void BuildTopBar(Object& root, FuncioButt& menu, Object& settings, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& bar = root.AddChild("Barra Superior", RectLayout::At({0.5f, 1}, {720, 110}, {0, -62}));

  Button& voice = MakeIconButton(bar, "Boton Voz", RectLayout::At({0, 0.5f}, {84, 84}, {58, 0}), "icons/voice_on.svg");
  // The menu gets the button along with its on and off pictures.
  menu.boton = &voice;
  menu.imagenNormal = LoadArt(root, "icons/voice_on.svg");
  menu.imagenPresionada = LoadArt(root, "icons/voice_off.svg");
  OnTap(voice, &click, [&menu] { menu.ActivarVozIa(); });
  BuildVoiceSample(bar, RectLayout::At({0, 0.5f}, {280, 68}, {250, 0}));

  Button& gear = MakeIconButton(bar, "Boton Ajustes", RectLayout::At({1, 0.5f}, {84, 84}, {-58, 0}), "icons/settings.svg");
  OnTap(gear, &click, [&settings] { settings.SetActive(true); });

  // The right-hand buttons stand 98 units apart, 84 of width and a gap of 14: settings at -58,
  // this one at -156, sharing at -254. Moving one means moving its neighbours, and the hearts
  // below use this button's position.
  Button& rate = MakeIconButton(bar, "rateButton", RectLayout::At({1, 0.5f}, {84, 84}, {-156, 0}), "icons/star.svg",
                                ButtonStyle::Gold);
  menu.rateButton = &rate.GetObject();
  Object& likes = bar.AddChild("Particulas Like", RectLayout::At({1, 0.5f}, {10, 10}, {-156, 0}));
  auto& hearts = likes.Add<ParticleEffect>();
  hearts.shape = ParticleEffect::Shape::Sprite;
  hearts.sprites = {LoadArt(root, "particles/heart.svg")};
  hearts.colors = {t.primary, t.gold, Color::Hex(0xFF8FAB)};
  hearts.burst = 24;
  hearts.angle = {200, 340};
  hearts.speed = {60, 160};
  hearts.gravity = -40;
  hearts.size = {22, 38};
  hearts.lifetime = {GameSeconds(0.8f), GameSeconds(1.4f)};
  // Kept in the menu because likeAction is reached from two places: this button and the like
  // panel.
  menu.likeparticule = &hearts;
  OnTap(rate, &click, [&menu] {
    menu.likeAction();
    menu.Calificar();
  });
}

// One entry button per panel that another part of the game has registered; none when nothing is.
void BuildPanelEntries(Object& root, Object& layer, FuncioButt& menu, SoundClick& click) {
  // A reference to the registry itself, walked while the builders run, so a builder must not
  // register or remove panels.
  const auto& panels = MenuPanels::All();
  if (panels.empty()) return;
  const Theme& t = Theme::Current();
  Object& row = root.AddChild("Accesos", RectLayout::At({0.5f, 1}, {700, 84}, {0, -182}));
  auto& layout = row.Add<RowLayout>();
  layout.spacing = 10;
  layout.mainAlign = Align::Center;
  // Entries share the 700 units less the gaps, capped at 168 each: three get 168, four get 167.5,
  // six about 108. The early return for an empty list keeps this from dividing by zero.
  float width = std::min(168.0f, (700 - 10.0f * static_cast<float>(panels.size() - 1)) / static_cast<float>(panels.size()));
  for (const MenuPanel& entry : panels) {
    Object& panel = entry.build(layer);
    // Hidden here whatever state the builder left it in.
    panel.SetActive(false);
    // This pointer is what ReturnFromOwnDeck watches.
    if (entry.name == MenuPanels::kOwnDeck) menu.NumeroVoR = &panel;
    Button& b = MakeButton(row, "Acceso " + entry.name, RectLayout::At({0, 0}, {width, 84}), "", ButtonStyle::Ghost);
    Object& o = b.GetObject();
    // A rounded box rather than a pill: the caption under the icon keeps clear of the corners.
    if (auto* face = o.Get<Panel>()) face->cornerRadius = t.radiusSmall + 4;
    if (Label* text = ButtonText(o)) {
      // A strip along the button's bottom edge, from 4 to 32 units up. The icon occupies 38 to 78
      // of the 84, which leaves 6 between them.
      text->GetObject().layout = RectLayout{{0, 0}, {1, 0}, {12, 4}, {-12, 32}, {0.5f, 0.5f}};
      text->style.size = 20;
      text->style.minSize = 13;
      Translate(*text, entry.labelKey);
    }
    MakeImage(o, "Icon", RectLayout::At({0.5f, 1}, {40, 40}, {0, -26}), entry.icon).color = t.text;
    // A panel that set up its own way of closing on the back key keeps it; the others are simply
    // hidden.
    if (!panel.Get<ClosesOnBack>()) CloseOnBack(panel, [&panel] { panel.SetActive(false); });
    Object* shown = &panel;
    OnTap(b, &click, [shown] { shown->SetActive(true); });
  }
}

void BuildTips(Object& root) {
  const Theme& t = Theme::Current();
  // With larger text a tip takes two lines: the strip grows upward, clear of the links under it.
  float height = 84 * t.textScale;
  // Half the height is added to the centre so that the bottom edge stays at 108: at scale 1 the
  // strip is 84 high and centred at 150, at 1.5 it is 126 high and centred at 171.
  Panel& strip = MakePanel(root, "Consejos", RectLayout::At({0.5f, 0}, {660, height}, {0, 108 + height / 2}), {1, 1, 1, 0.08f},
                           42);
  strip.borderWidth = 2;
  strip.borderColor = t.gold.WithAlpha(0.35f);
  Object& o = strip.GetObject();
  Image& bulb = MakeImage(o, "Icono Consejo", RectLayout::At({0, 0.5f}, {44, 44}, {44, 0}), "icons/info.svg");
  bulb.color = t.gold;
  auto& tips = o.Add<AniTxt>();
  // The left inset of 82 clears the bulb, which ends at 66.
  RectLayout box{{0, 0}, {1, 1}, {82, 8}, {-24, -8}, {0.5f, 0.5f}};
  // Without a motion sensor the bottle is spun by a quick drag, and the tip says that instead.
  engine::Device* device = root.GetScene().GetEngine().GetPlatform().device;
  // A platform without a device service counts as one without a sensor.
  bool shakes = device && device->HasMotionSensor();
  for (const char* key : kTips) {
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    std::string shown = std::string(key) == "tip.shake" && !shakes ? "tip.drag" : key;
    Label& tip = MakeCaption(o, std::string("Consejo ") + key, box, shown, 24, t.text, false, HAlign::Left);
    // The list is empty on the first pass alone, so just the first tip starts visible. This has to
    // come before the push_back.
    tip.GetObject().SetActive(tips.Texts.empty());
    tips.Texts.push_back(&tip.GetObject());
  }
  // The strip starts hidden, and delayActive sits on a separate active object that holds a pointer
  // to it.
  o.SetActive(false);
  root.AddChild("Consejos Retraso").Add<delayActive>().delayObj = &o;
}

// A link's text takes a second line only between words: a single word shrinks instead.
class WrapBetweenWords : public Behaviour {
 public:
  Label* label = nullptr;
  void LateUpdate() override {
    // Checked again every frame, since the caption can change with the language after the button
    // is built.
    if (label) label->style.wrap = label->text.find(' ') != std::string::npos;
  }
};

void BuildLinks(Object& root, FuncioButt& menu, SoundClick& click) {
  // With larger text a link may take two lines, in a taller pill that still ends under the tips.
  const Theme& t = Theme::Current();
  bool larger = t.textScale > 1;
  // Centred at 56, the row spans 28 to 84, or 12 to 100 with larger text; both stay below the
  // tips, which begin at 108.
  float height = larger ? 88 : 56;
  Object& row = root.AddChild("Enlaces", RectLayout::At({0.5f, 0}, {700, height}, {0, 56}));
  auto& layout = row.Add<RowLayout>();
  layout.spacing = 10;
  layout.mainAlign = Align::Center;
  struct Link {
    const char* name;
    const char* key;
    void (FuncioButt::*open)();
  };
  for (const Link& link : {Link{"Politica", "link.privacy", &FuncioButt::OpenUrl},
                           Link{"Juego Uno", "link.gameOne", &FuncioButt::OpenUrlGameOne},
                           Link{"Juego Dos", "link.gameTwo", &FuncioButt::OpenUrlGameTwo}}) {
    // Three pills of 226 and two gaps of 10 make 698, just inside the row's 700. A fourth link
    // would need narrower ones.
    Button& b = MakeTextButton(row, link.name, RectLayout::At({0, 0}, {226, height}), link.key, ButtonStyle::Ghost);
    if (Label* text = ButtonText(b.GetObject())) {
      text->style.size = 22;
      if (larger) b.GetObject().Add<WrapBetweenWords>().label = text;
    }
    // Copied out because the list the loop walks is a temporary, gone by the time anyone taps.
    auto open = link.open;
    OnTap(b, &click, [&menu, open] { (menu.*open)(); });
  }
}

}  // namespace

void BuildMenuScene(Scene& scene) {
  const Theme& t = Theme::Current();
  Object& root = scene.Root();
  root.Add<Camera>().backgroundColor = t.background;
  root.AddChild("Clock").Add<ClockSpeed>();
  Platform& platform = scene.GetEngine().GetPlatform();
  // Without file access the menu runs on Config's default values.
  Config config = platform.files ? Config::Load(*platform.files) : Config{};

  auto& menu = root.AddChild("Menu").Add<FuncioButt>();
  menu.policyUrl = config.policyPage;
  menu.storePage = config.storePage;
  menu.otherGameOneUrl = config.otherGameOne;
  menu.otherGameTwoUrl = config.otherGameTwo;
  AddBackgroundSound(root);
  SoundClick& click = AddSoundClick(root);

  Image& backdrop = MakeImage(root, "Fondo", RectLayout::Fill(), "backdrops/menu.svg");
  backdrop.preserveAspect = false;
  backdrop.color = t.Backdrop();
  // These two hold the decks' backdrops and particles for BuildModeSelection. Added after the
  // menu's backdrop and before the layers, they are drawn over the former and under the latter.
  Object& backdrops = root.AddChild("Fondos Mazos", RectLayout::Fill());
  Object& particles = root.AddChild("Particulas Mazos", RectLayout::Fill());

  // Layers drawn in this order: the title, the bars, the mode selection (whose deck sheet covers the
  // bars), then the modal panels.
  Object& titleLayer = root.AddChild("Capa Inicio", RectLayout::Fill());
  Object& barsLayer = root.AddChild("Capa Barras", RectLayout::Fill());
  Object& selectionLayer = root.AddChild("Capa Seleccion", RectLayout::Fill());
  Object& modalLayer = root.AddChild("Capa Paneles", RectLayout::Fill());

  // Built first because the title and the mode selection both take a reference to it; its place in
  // the stack is corrected further down.
  Lanzamiento& launch = BuildLaunchScreen(modalLayer, menu);
  Object& title = BuildTitle(titleLayer, menu, launch, click);
  BuildModeSelection(selectionLayer, backdrops, particles, menu, launch, click);
  BuildTips(barsLayer);
  BuildLinks(barsLayer, menu, click);

  // One container for the registered panels, added before the settings and the other modals, so
  // those are drawn over them however many are registered.
  Object& panels = modalLayer.AddChild("Paneles", RectLayout::Fill());
  BuildPanelEntries(barsLayer, panels, menu, click);
  Object& settings = BuildSettingsPanel(modalLayer);
  BuildTopBar(barsLayer, menu, settings, click);
  // The bar is looked up by name and dereferenced unchecked, so BuildTopBar must have run and the
  // name must match.
  BuildShareControl(root, *barsLayer.Find("Barra Superior"), config, click);
  BuildPromotionPanel(modalLayer, title, config.promotedGame, click);
  BuildLanguagePanel(modalLayer, click);
  BuildLinkPanel(modalLayer, menu, click);
  BuildLikePanel(modalLayer, click, config.storePage, config.androidShareClass, [&menu] { menu.likeAction(); });
  BuildRatingPanel(modalLayer, click, config.storePage);
  // The get-ready screen covers every panel but the exit question, which the back key may ask at any time.
  launch.GetObject().SetAsLastSibling();
  Object& exit = BuildExitPanel(modalLayer, menu, click);
  // Added after the exit question, so a toast is drawn even over that.
  BuildShareToast(modalLayer);
  root.AddChild("Notificaciones").Add<notifiPush>();
  // Back closes the topmost panel; on the bare menu it asks whether to quit.
  root.AddChild("Tecla Atras").Add<BackKey>().onBare = [&exit] { exit.SetActive(true); };
  // On its own object, so it keeps running while the own deck's panel and the mode selection are
  // both hidden.
  root.AddChild("Vuelta Seleccion").Add<ReturnFromOwnDeck>().menu = &menu;
  // The game's table is drawn ahead of time while the menu shows, so that the game starts without a stall.
  root.AddChild("Arte Siguiente").Add<ArtAhead>().items = {{LoadArt(root, "backdrops/game.svg"), {720, 1280}}};
}
