#include "menu/MenuTransition.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ScrollBar.h"

namespace {

void Show(const std::vector<engine::Object*>& list, std::size_t i, bool on) {
  if (i < list.size() && list[i]) list[i]->SetActive(on);
}

// Within this of its target a glide lands on it: a glide that only approaches would redraw the cards
// for seconds after every swipe by amounts no eye sees.
constexpr float kLandScale = 0.002f;
constexpr float kLandValue = 0.0001f;  // of the row's value, a third of a canvas unit

void ScaleTowards(engine::Object& card, float target, float share) {
  auto& s = card.transform.scale;
  s = {s.x + (target - s.x) * share, s.y + (target - s.y) * share};
  if (std::abs(target - s.x) < kLandScale && std::abs(target - s.y) < kLandScale) s = {target, target};
}

}  // namespace

void MenuTransition::Start() {
  if (introPending && carrucel) carrucel->Play();
  introPending = false;
}

void MenuTransition::OnDisable() {
  // Back on the title: no deck's backdrop stays lit behind it.
  for (std::size_t i = 0; i < FondosBack.size(); ++i) Show(FondosBack, i, false);
  for (std::size_t i = 0; i < Particulas.size(); ++i) Show(Particulas, i, false);
}

void MenuTransition::Update() {
  auto* bar = scrollbar ? scrollbar->Get<engine::ScrollBar>() : nullptr;
  std::size_t n = GetObject().Children().size();
  if (!bar || n == 0) return;
  float step = n > 1 ? 1.0f / static_cast<float>(n - 1) : 1.0f;
  pos.resize(n);
  for (std::size_t i = 0; i < n; ++i) pos[i] = step * static_cast<float>(i);

  scroll_pos = bar->value;
  if (!GetInput().pointerDown) Snap();

  for (std::size_t i = 0; i < n; ++i)
    if (pos[i] - step / 2 < scroll_pos && scroll_pos < pos[i] + step / 2) {
      Light(i);
      break;
    }
  // The glide and the cards' growth move at every frame until they land.
  if (Moving()) GetEngine().WakeWithin(0);
}

bool MenuTransition::Moving() const {
  auto* bar = scrollbar->Get<engine::ScrollBar>();
  bool landed = GetInput().pointerDown;
  for (float p : pos) landed = landed || bar->value == p;
  if (!landed) return true;
  for (const auto& card : GetObject().Children()) {
    float s = card->transform.scale.x;
    if (s != kChosenScale && s != kOtherScale) return true;
  }
  return false;
}

void MenuTransition::Snap() {
  float nearest = 0, best = std::numeric_limits<float>::max();
  for (float p : pos)
    if (std::abs(scroll_pos - p) < best) {
      best = std::abs(scroll_pos - p);
      nearest = p;
    }
  auto* bar = scrollbar->Get<engine::ScrollBar>();
  float next = bar->value + (nearest - bar->value) * kSnap;
  bar->SetValue(std::abs(nearest - next) < kLandValue ? nearest : next);
}

void MenuTransition::Light(std::size_t chosen) {
  const auto& cards = GetObject().Children();
  for (std::size_t j = 0; j < cards.size(); ++j) {
    bool on = j == chosen;
    Show(FondosBack, j, on);
    Show(Particulas, j, on);
    ScaleTowards(*cards[j], on ? kChosenScale : kOtherScale, on ? kGrow : kShrink);
  }
}
