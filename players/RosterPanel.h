#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The roster panel's root object.
inline constexpr const char* kRosterPanel = "Panel Jugadores";

// What the roster panel's play control starts. The deck sheet sets it when it opens the roster on the way
// to a named game, and it lasts while the panel stays open. Opened from its menu entry, the panel has no
// game to start: its play control gives way to a done control.
class RosterPanel : public engine::Behaviour {
 public:
  std::function<void()> onPlay;
  engine::Object* playControl = nullptr;
  engine::Object* doneControl = nullptr;

  void OnEnable() override { MostrarControles(); }
  void OnDisable() override { onPlay = nullptr; }
  void MostrarControles();
  // The play control: the panel closes and the game it was opened for starts.
  void Jugar();
};

// The roster editor as a modal panel, hidden: the name field and the add control, the players' grid with
// their photos, the counter, the play and close controls, and the photo preview. Its root is kRosterPanel.
engine::Object& BuildRosterPanel(engine::Object& parent);

// Opens the roster panel of the scene so that its play control runs `play`; false when the scene has none.
bool OpenRosterToPlay(engine::Scene& scene, std::function<void()> play);
