/*
 * Two small builders for the game scene: one wraps the menu's modal, the other attaches a looping
 * scale animation.
 */
#include "bottle/GameWidgets.h"

#include "engine/ui/Animation.h"
#include "engine/ui/Panel.h"
#include "game-ui/MenuWidgets.h"

using namespace engine;

Object& ModalCard(Object& parent, std::string name, Vec2 size, Panel** card) {
  Modal modal = MakeModal(parent, std::move(name), size);
  if (card) *card = modal.card.Get<Panel>();
  return modal.root;
}

Animation& AddPulse(Object& object, float amount, float period) {
  auto& anim = object.Add<Animation>();
  AnimationClip pulse;
  pulse.name = "Pulse";
  pulse.wrap = AnimationClip::Wrap::PingPong;
  // Ping-pong plays the tween forward and then back, so one leg takes half the period: by default
  // 2 up to 1.06 and 2 back.
  pulse.tweens = {Tween::Scale(1.0f, 1.0f + amount, period / 2, Ease::InOutSine)};
  anim.AddClip(pulse);
  anim.playOnStart = true;
  anim.steps.rate = 30;  // a gentle pulse needs no more
  return anim;
}
