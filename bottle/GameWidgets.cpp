#include "bottle/GameWidgets.h"

#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "menu/TraductorMult.h"

using namespace engine;

namespace {

// Plays its clip each time its object is shown.
class PlayOnShow : public Behaviour {
 public:
  void OnEnable() override {
    if (auto* a = GetObject().Get<Animation>()) a->Play("Show");
  }
};

}  // namespace

Label& GameLabel(Object& parent, std::string name, const RectLayout& layout, const std::string& key, float size,
                 Color color, bool bold) {
  Label& label = MakeLabel(parent, std::move(name), layout, "", size, color, bold);
  Translate(label, key);
  return label;
}

Button& GameButton(Object& parent, std::string name, const RectLayout& layout, const std::string& key,
                   ButtonStyle style) {
  Button& button = MakeButton(parent, std::move(name), layout, "", style);
  if (Label* text = ButtonText(button.GetObject())) Translate(*text, key);
  return button;
}

Object& ModalCard(Object& parent, std::string name, Vec2 size, Panel** card) {
  Object& holder = parent.AddChild(std::move(name), RectLayout::Fill());
  MakeVeil(holder, "Veil");
  Panel& panel = MakeCard(holder, "Card", RectLayout::At({0.5f, 0.5f}, size));
  AddPopIn(panel.GetObject());
  holder.SetActive(false);
  if (card) *card = &panel;
  return holder;
}

void AddPopIn(Object& card) {
  auto& anim = card.Add<Animation>();
  AnimationClip show;
  show.name = "Show";
  show.tweens = {Tween::Scale(0.7f, 1.0f, 0.9f, Ease::OutBack), Tween::Fade(0, 1, 0.5f)};
  anim.AddClip(show);
  card.Add<PlayOnShow>();
}

Animation& AddPulse(Object& object, float amount, float period) {
  auto& anim = object.Add<Animation>();
  AnimationClip pulse;
  pulse.name = "Pulse";
  pulse.wrap = AnimationClip::Wrap::PingPong;
  pulse.tweens = {Tween::Scale(1.0f, 1.0f + amount, period / 2, Ease::InOutSine)};
  anim.AddClip(pulse);
  anim.playOnStart = true;
  return anim;
}
