#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Object;
class Scene;
}  // namespace engine

// The own deck's panel's root object.
inline constexpr const char* kOwnDeckPanel = "Panel VoR";

// The editor of the players' own truths and dares: a tab with the list editor (its import and export)
// and a tab with the quick editor. What its play control starts is set by whoever opens it on the way
// to a game, and lasts while it stays open; opened from its menu entry, play gives way to a done control.
class OwnDeckPanel : public engine::Behaviour {
 public:
  std::function<void()> onPlay;
  engine::Object* playControl = nullptr;
  engine::Object* doneControl = nullptr;
  engine::Object* listTab = nullptr;   // "Content Ui Retos"
  engine::Object* quickTab = nullptr;  // the quick editor
  engine::Button* listTabButton = nullptr;
  engine::Button* quickTabButton = nullptr;

  void OnEnable() override;
  void OnDisable() override { onPlay = nullptr; }
  void MostrarControles();
  void MostrarLista();
  void MostrarRapido();
  // The play control: the panel closes and the game it was opened for starts.
  void Jugar();
};

// The panel, hidden, under `parent`; its root is kOwnDeckPanel.
engine::Object& BuildOwnDeckPanel(engine::Object& parent);
// Opens the panel of the scene so that its play control runs `play`; false when the scene has none.
bool OpenOwnDeckToPlay(engine::Scene& scene, std::function<void()> play);
// The same for a panel that someone else shows a moment later.
bool OwnDeckPlaysNext(engine::Scene& scene, std::function<void()> play);
