#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
class Scene;
}
struct Modal;

// A panel the back key closes, and how it closes (its own close control's action).
class ClosesOnBack : public engine::Behaviour {
 public:
  std::function<void()> close;
};

// The system back key of a scene: it closes the topmost open panel that the back key may close; with
// none open it does what the bare scene does on back (the menu asks to quit, a game asks to leave).
class BackKey : public engine::Behaviour {
 public:
  std::function<void()> onBare;

  void Update() override;
  // The topmost open panel the back key would close, or null.
  ClosesOnBack* Topmost() const;
};

// Whether a panel the back key may close is open on the scene: a prompt that opens by itself waits for
// another visit rather than cover what the player is doing.
bool AnyPanelOpen(engine::Scene& scene);

// Marks a panel for the back key; a modal closes with its closing animation.
ClosesOnBack& CloseOnBack(engine::Object& panel, std::function<void()> close);
ClosesOnBack& CloseOnBack(const Modal& modal);
