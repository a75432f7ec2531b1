/*
 * Builds the main menu's modal panels and its launch screen as trees of objects. The panels
 * connect their taps to a controller through lambdas, and the builders store pointers to the parts
 * that the controller works with later. The exit, link and launch builders serve the FuncioButt
 * they are given, while the language and promotion builders add their own controller to a holder
 * object. The lambdas keep references, so a controller must live as long as the controls that call
 * it.
 */
#include "menu/MenuModals.h"

#include "game-ui/SoundClick.h"
#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/MainControl.h"
#include "menu/AutoDestro.h"
#include "menu/FuncioButt.h"
#include "menu/Idimascrit.h"
#include "menu/Lanzamiento.h"
#include "game-state/GameLanguage.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/BackKey.h"
#include "game-ui/LinkOffer.h"
#include "game-ui/TapGuard.h"
#include "menu/PanelDescarga.h"
#include "game-ui/animatorPanel.h"

using namespace engine;


Object& BuildExitPanel(Object& parent, FuncioButt& menu, SoundClick& click) {
  Modal modal = MakeModal(parent, "Panel Salir", {600, 490});
  ModalIcon(modal.card, "emoji/shock.svg", 110, 140);
  ModalTitle(modal.card, "exit.title", 228);
  ModalBody(modal.card, "exit.text", 268, 80);
  // The two buttons sit 270 apart and are 250 wide, which leaves 20 between them; a wider button
  // needs new offsets.
  Button& stay = MakeTextButton(modal.card, "Quedarme", RectLayout::At({0.5f, 0}, {250, 96}, {-135, 72}), "exit.stay",
                                ButtonStyle::Primary);
  stay.GetObject().Add<MainControl>();
  Button& quit = MakeTextButton(modal.card, "Salir Juego", RectLayout::At({0.5f, 0}, {250, 96}, {135, 72}), "exit.quit",
                                ButtonStyle::Danger);
  // modal is a local value, so the tap handler captures the closer it refers to; a captured
  // reference to modal itself would dangle once this function returns.
  animatorPanel& closer = modal.closer;
  OnTap(stay, &click, [&closer] { closer.BackAnimation(); });
  OnTap(quit, &click, [&menu] { menu.SalirJuego(); });
  CloseOnBack(modal);  // a second back is "stay", as the README promises of every panel
  menu.salirPanel = &modal.root;
  return modal.root;
}

Object& BuildLinkPanel(Object& parent, FuncioButt& menu, SoundClick& click) {
  const Theme& t = Theme::Current();
  Modal modal = MakeModal(parent, "Panel Enlace", {600, 600});
  ModalIcon(modal.card, "icons/link.svg", 100, 110).color = t.accent;
  ModalTitle(modal.card, "link.failed", 200);
  ModalBody(modal.card, "link.failedText", 240, 70);
  Panel& box = MakePanel(modal.card, "Caja Enlace", RectLayout::At({0.5f, 1}, {520, 96}, {0, -378}), {0, 0, 0, 0.25f},
                         t.radiusSmall);
  // The label starts empty, and CopiarEnlace does nothing while it is; MostrarEnlace fills it in
  // before it shows the panel.
  menu.textoEnlace = &MakeLabel(box.GetObject(), "Texto Enlace", RectLayout::Fill(12), "", t.textSmall, t.text, false);
  menu.textoEnlace->style.minSize = 12;
  menu.avisoEnlace = &MakeLabel(modal.card, "Aviso Enlace", RectLayout::At({0.5f, 0}, {520, 40}, {0, 166}), "",
                                t.textSmall, t.successText, true);
  Button& copy = MakeTextButton(modal.card, "Copiar Enlace", RectLayout::At({0.5f, 0}, {250, 96}, {-135, 80}),
                                "link.copy", ButtonStyle::Primary);
  Button& close = MakeTextButton(modal.card, "Cerrar Enlace", RectLayout::At({0.5f, 0}, {250, 96}, {135, 80}),
                                 "link.close", ButtonStyle::Secondary);
  close.GetObject().Add<MainControl>();
  animatorPanel& closer = modal.closer;
  OnTap(copy, &click, [&menu] { menu.CopiarEnlace(); });
  OnTap(close, &click, [&closer] { closer.BackAnimation(); });
  CloseOnBack(modal);
  menu.panelEnlace = &modal.root;
  // Every link of the scene that no browser takes comes here.
  modal.root.tag = kLinkOfferTag;
  // Links opened through OpenLink reach MostrarEnlace by this callback, while the rating flow
  // calls it directly with the store page.
  modal.root.Add<LinkOffer>().show = [&menu](const std::string& url) { menu.MostrarEnlace(url); };
  return modal.root;
}

void BuildLanguagePanel(Object& parent, SoundClick& click) {
  const Theme& t = Theme::Current();
  // Idimascrit sits on the holder and AutoDestro on the panel's root, so the panel can be removed
  // while the component that handles the choice remains.
  Object& holder = parent.AddChild("Idioma", RectLayout::Fill());
  auto& choice = holder.Add<Idimascrit>();
  // The device's own language comes first when it is one of the game's and neither of the two others.
  GameLanguage device = LanguageFromLocales(parent.GetScene().GetEngine().GetPlatform().device->PreferredLanguages());
  bool third = device != GameLanguage::None && device != GameLanguage::Spanish && device != GameLanguage::English;
  // The 132 is one row: a button 100 high and a gap of 32. The rows are measured from the card's
  // lower edge at 104, 236 and, with the device's language, 236 + 132 = 368, so the card grows
  // from 600 to 732 to hold the third.
  float extra = third ? 132 : 0;
  Modal modal = MakeModal(holder, "Panel Idioma", {580, 600 + extra});
  choice.PanelIdioma = &modal.root;
  CloseOnBack(modal);
  Image& globe = ModalIcon(modal.card, "icons/language.svg", 110, 120);
  globe.color = t.accent;
  ModalTitle(modal.card, "language.title", 220);
  auto& remover = modal.root.Add<AutoDestro>();
  // remember may be null: the device's own language has no operation that records it under
  // "idioma", which takes only Spanish or English.
  auto offer = [&](const char* name, const std::string& key, float y, ButtonStyle style, GameLanguage language,
                   void (Idimascrit::*remember)()) {
    Button& b = MakeTextButton(modal.card, name, RectLayout::At({0.5f, 0}, {420, 100}, {0, y}), key, style);
    // language and remember are copied because they are parameters, gone by the time of a tap. The
    // removal waits for the end of the frame, so Jugar can still run after Destruir; it comes last
    // because it has the menu built again.
    OnTap(b, &click, [&choice, &remover, language, remember] {
      if (remember) (choice.*remember)();
      remover.Destruir();
      choice.Jugar(language);
    });
  };
  if (third)
    offer("Idioma Dispositivo", "extras.lang." + std::string(LanguageCode(device)), 236 + extra, ButtonStyle::Primary,
          device, nullptr);
  offer("Español", "language.spanish", 236, third ? ButtonStyle::Secondary : ButtonStyle::Primary, GameLanguage::Spanish,
        &Idimascrit::Español);
  offer("Ingles", "language.english", 104, ButtonStyle::Secondary, GameLanguage::English, &Idimascrit::Ingles);
}

void BuildPromotionPanel(Object& parent, Object& selectorModo, const std::string& promotedGameUrl, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& holder = parent.AddChild("Promocion", RectLayout::Fill());
  auto& promo = holder.Add<PanelDescarga>();
  promo.promotedGameUrl = promotedGameUrl;
  promo.selectorModo = &selectorModo;
  Modal modal = MakeModal(holder, "PanelGameDowload", {620, 720});
  promo.PanelGameDowload = &modal.root;
  modal.root.Add<TapGuard>();
  // Back goes through the same operation as the close control below, not through the modal's
  // closer, so both ways out do the same.
  CloseOnBack(modal.root, [&promo] { promo.DesactivarPanelDescarga(); });

  Image& backdrop = MakeImage(modal.root, "Fondodescar", RectLayout::Fill(), "backdrops/mix.svg");
  backdrop.preserveAspect = false;
  backdrop.color = {1, 1, 1, 0.55f};
  backdrop.GetObject().SetActive(false);
  promo.Fondodescar = &backdrop.GetObject();
  // The backdrop was added after the card and would cover it; making the card the last sibling
  // puts it back in front.
  modal.card.SetAsLastSibling();

  // The pieces start 40 above the upper edge, out of sight, and angles of 250 to 290 spread them
  // 20 degrees to each side of straight down.
  Object& fx = modal.root.AddChild("Particulas Descarga", RectLayout::At({0.5f, 1}, {10, 10}, {0, 40}));
  fx.Add<ParticleEffect>().Apply({.burst = 70,
                                  .rate = 6,
                                  .lifetime = {GameSeconds(2.5f), GameSeconds(4.0f)},
                                  .speed = {40, 120},
                                  .angle = {250, 290},
                                  .spin = {-90, 90},
                                  .gravity = -12,
                                  .emitArea = {720, 20},
                                  .playOnStart = true});
  fx.SetActive(false);
  promo.Particulas = &fx;
  modal.card.SetAsLastSibling();  // the confetti falls behind the card, never over its close control

  // A radius of half the height, 28 of 56, rounds the badge's ends; the halo's 95 of 190 makes it
  // a circle in the same way.
  Panel& badge = MakePanel(modal.card, "Nuevo", RectLayout::At({0.5f, 1}, {200, 56}, {0, -52}), t.gold, 28);
  badge.topColor = Color::Hex(0xFFE08A);
  Label& badgeText = MakeCaption(badge.GetObject(), "Text", RectLayout::Fill(6), "promo.badge", 28, t.textDark, true);
  badgeText.style.wrap = false;
  Panel& halo = MakePanel(modal.card, "Halo", RectLayout::At({0.5f, 1}, {190, 190}, {0, -206}), t.primary.WithAlpha(0.22f), 95);
  halo.borderWidth = 3;
  halo.borderColor = t.primary.WithAlpha(0.5f);
  // The gift's 206 matches the halo's -206; change both together or the icon leaves the centre of
  // its ring.
  Image& gift = ModalIcon(modal.card, "icons/gift.svg", 206, 130);
  gift.color = t.gold;
  auto& bounce = gift.GetObject().Add<Animation>();
  AnimationClip wobble;
  wobble.wrap = AnimationClip::Wrap::PingPong;
  // The clip runs forward and then back, so a full swing takes twice the tween's duration.
  wobble.tweens = {Tween::Rotate(-8, 8, GameSeconds(0.6f), Ease::InOutSine)};
  bounce.AddClip(wobble);
  bounce.playOnStart = true;
  bounce.steps.rate = 30;
  Label& title = MakeCaption(modal.card, "Titulo", RectLayout::At({0.5f, 1}, {540, 120}, {0, -382}), "promo.title",
                             t.textTitle * 0.85f, t.text, true);
  title.style.shadowOffset = {0, -3};
  ModalBody(modal.card, "promo.text", 446, 84, 520);
  Button& download = MakeTextButton(modal.card, "Descargar", RectLayout::At({0.5f, 0}, {420, 104}, {0, 90}),
                                    "promo.download", ButtonStyle::Gold);
  OnTap(download, &click, [&promo] { promo.Descargar(); });
  Button& close = MakeIconButton(modal.card, "Cerrar Descarga", RectLayout::At({1, 1}, {76, 76}, {-20, -20}),
                                 "icons/close.svg", ButtonStyle::Secondary);
  OnTap(close, &click, [&promo] { promo.DesactivarPanelDescarga(); });

  Object& sound = holder.AddChild("Sonido Descarga");
  auto& source = sound.Add<AudioSource>();
  source.clip = LoadSound(holder.GetScene().GetEngine().GetPlatform(), sound::Final);
  source.playOnAwake = true;
  sound.SetActive(false);
  promo.Sonido = &sound;
}

Lanzamiento& BuildLaunchScreen(Object& parent, FuncioButt& menu) {
  const Theme& t = Theme::Current();
  Object& root = parent.AddChild("Lanzamiento", RectLayout::Fill());
  auto& launch = root.Add<Lanzamiento>();
  Panel& veil = MakeVeil(root, "Velo Lanzamiento", 1);
  veil.color = t.background;
  // The Divertido pictures here and in the medal are only what the screen is built with; Mostrar
  // receives those of the chosen deck.
  Image& backdrop = MakeImage(root, "Fondo Lanzamiento", RectLayout::Fill(), "backdrops/divertido.svg");
  backdrop.preserveAspect = false;
  launch.fondo = &backdrop;

  Panel& glow = MakePanel(root, "Halo", RectLayout::At({0.5f, 0.52f}, {460, 460}), Color::Hex(0xFFFFFF, 0.08f), 230);
  auto& pulse = glow.GetObject().Add<Animation>();
  AnimationClip breathe;
  breathe.wrap = AnimationClip::Wrap::PingPong;
  breathe.tweens = {Tween::Scale(0.92f, 1.08f, GameSeconds(0.7f), Ease::InOutSine)};
  pulse.AddClip(breathe);
  pulse.playOnStart = true;
  pulse.steps.rate = 30;

  Image& bottle = MakeImage(root, "Botella", RectLayout::At({0.5f, 0.52f}, {420, 132}), "bottles/classic.svg");
  auto& spin = bottle.GetObject().Add<Animation>();
  AnimationClip turn;
  turn.wrap = AnimationClip::Wrap::Loop;
  // A full turn ends at the angle it began with, so the loop shows no jump, and linear easing
  // keeps the speed even across it.
  turn.tweens = {Tween::Rotate(0, -360, GameSeconds(0.9f), Ease::Linear)};
  spin.AddClip(turn);
  spin.playOnStart = true;

  Image& medal = MakeImage(root, "Medalla", RectLayout::At({0.5f, 0.8f}, {180, 180}), "decks/divertido.svg");
  launch.medalla = &medal;

  Label& title = MakeCaption(root, "Titulo Lanzamiento", RectLayout::At({0.5f, 0.27f}, {640, 90}), "launch.title",
                             t.textHero, t.gold, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -4};
  MakeCaption(root, "Texto Lanzamiento", RectLayout::At({0.5f, 0.19f}, {580, 96}), "launch.text", t.textBody, t.text).style.shadowOffset = {0, -2};

  Object& fx = root.AddChild("Confeti", RectLayout::At({0.5f, 0.8f}, {10, 10}));
  auto& confetti = fx.Add<ParticleEffect>();
  confetti.Apply({.burst = 90,
                  .lifetime = {GameSeconds(1.2f), GameSeconds(2.2f)},
                  .speed = {120, 300},
                  .angle = {30, 150},
                  .spin = {-120, 120},
                  .gravity = -90});
  launch.confeti = &confetti;
  // The sound hangs on the parent, outside the root that is switched off below.
  launch.sonido = &AddSoundClick(parent, "Sonido Lanzamiento", sound::Spin);

  auto& animator = root.Add<Animator>();
  AnimationClip ready;
  // On finds its target by object name, so "Medalla" and "Titulo Lanzamiento" must match the names
  // given above; the fade, which names no target, acts on the whole screen.
  ready.tweens = {Tween::Fade(0, 1, GameSeconds(0.25f)),
                  Tween::Scale(0.2f, 1, GameSeconds(0.6f), Ease::OutBack).On("Medalla"),
                  Tween::Scale(0.6f, 1, GameSeconds(0.5f), Ease::OutBack, GameSeconds(0.15f)).On("Titulo Lanzamiento")};
  animator.AddState("Preparando", ready);
  // The state has two ways in: a deck sheet asks Mostrar to play it, while quick play sets the
  // "SelectMod" parameter in ModSelectionNormalButton.
  animator.AddBool("SelectMod", "Preparando");
  menu.SelectMod = &animator;
  root.SetActive(false);
  return launch;
}
