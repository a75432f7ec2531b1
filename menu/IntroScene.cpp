/*
 * Assembles the opening scene in code: backdrop, sparkles, logo, tagline and a full-size fade
 * panel. The logo enters through its Animator's entry state, while the tagline's own clip plays on
 * start. LogIni then takes over: it looks for the Animator on its own object, so both must sit on
 * the logo, and it needs the fade panel handed to it here.
 */
#include "menu/IntroScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "menu/LogIni.h"
#include "game-ui/TraductorMult.h"

using namespace engine;

void BuildIntroScene(Scene& scene) {
  const Theme& t = Theme::Current();
  Object& root = scene.Root();
  root.Add<Camera>().backgroundColor = t.background;
  MakeImage(root, "Backdrop", RectLayout::Fill(), "backdrops/menu.svg").preserveAspect = false;

  Object& sparkles = root.AddChild("Sparkles", RectLayout::At({0.5f, 0.55f}, {10, 10}));
  sparkles.Add<ParticleEffect>().Apply({.shape = ParticleSettings::Shape::Sparkle,
                                        .colors = {t.gold, Color::Hex(0xFFFFFF), t.primary},
                                        .burst = 0,
                                        .rate = 14,
                                        .lifetime = {0.8f, 1.6f},
                                        .speed = {30, 120},
                                        .angle = {0, 360},
                                        .size = {10, 22},
                                        .gravity = 0,
                                        .emitArea = {560, 260},
                                        .playOnStart = true,
                                        .frameRate = 30});

  Image& logo = MakeImage(root, "Logo", RectLayout::At({0.5f, 0.55f}, {620, 232}), "logo.svg");
  Object& logoObject = logo.GetObject();
  auto& animator = logoObject.Add<Animator>();
  AnimationClip enter;
  // The fade ends at 0.5 seconds and the scaling at 0.9, so the slight overshoot of OutBack is
  // seen at full opacity.
  enter.tweens = {Tween::Scale(0.2f, 1.0f, 0.9f, Ease::OutBack), Tween::Fade(0, 1, 0.5f)};
  animator.AddState("Entrada", enter);
  AnimationClip exit;
  // Both tweens last 1.2 seconds, so the logo vanishes just as it stops growing.
  exit.tweens = {Tween::Scale(1.0f, 1.35f, 1.2f, Ease::InOutQuad), Tween::Fade(1, 0, 1.2f)};
  animator.AddState("Salida", exit);
  animator.entryState = "Entrada";

  Label& tagline = MakeLabel(root, "Tagline", RectLayout::At({0.5f, 0.38f}, {640, 60}), "", t.textLarge, t.textMuted, true);
  tagline.style.wrap = false;
  Translate(tagline, "intro.tagline");
  auto& taglineIn = tagline.GetObject().Add<Animation>();
  AnimationClip rise;
  // Matching times keep the rise and the fade together.
  rise.tweens = {Tween::Fade(0, 1, 0.6f, Ease::Linear, 0.5f), Tween::Move({0, -24}, {0, 0}, 0.6f, Ease::OutCubic, 0.5f)};
  taglineIn.AddClip(rise);
  taglineIn.playOnStart = true;

  Panel& fade = MakePanel(root, "Fade", RectLayout::Fill(), t.background, 0);
  auto& fadeAnim = fade.GetObject().Add<Animation>();
  AnimationClip fadeIn;
  fadeIn.tweens = {Tween::Fade(0, 1, 1.4f, Ease::InQuad)};
  fadeAnim.AddClip(fadeIn);
  // The panel stays inactive until LogIni::Closing activates it and plays this clip, which covers
  // the scene with the theme's background colour.
  fade.GetObject().SetActive(false);

  auto& intro = logoObject.Add<LogIni>();
  intro.fade = &fade.GetObject();
}
