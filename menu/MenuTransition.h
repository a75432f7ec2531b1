#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class Object;
}  // namespace engine

// The deck carousel. The cards are the children of its object, in order; the scroll bar's value runs
// from 0 (first card) to 1 (last card). Every frame the row glides onto the nearest card unless a finger
// is down, and the card under the value grows and lights its backdrop and particles.
class MenuTransition : public engine::Behaviour {
 public:
  std::vector<engine::Object*> FondosBack;  // one backdrop per card
  std::vector<engine::Object*> Particulas;  // one particle effect per card
  engine::Object* scrollbar = nullptr;      // holds the engine::ScrollBar
  float scroll_pos = 0;
  std::vector<float> pos;                   // snap position of each card
  engine::Animation* carrucel = nullptr;    // the introduction, played on the first start only
  bool introPending = false;                // set by the menu's first start (CarouselStart)

  static constexpr float kSnap = 0.1f;
  static constexpr float kGrow = 0.2f, kChosenScale = 1.2f;
  static constexpr float kShrink = 0.1f, kOtherScale = 0.9f;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Snap();
  bool Moving() const;  // the row not yet on a card, or a card not yet at its size
  void Light(std::size_t chosen);
};
