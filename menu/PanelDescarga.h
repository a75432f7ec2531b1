#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// The promotion panel: once six rounds or more have been played, and until the player has followed its
// link, the menu opens with a 24-second invitation to another game, at most once per run of the game and
// never in the visit that asks for a rating.
class PanelDescarga : public engine::Behaviour {
 public:
  engine::Object* PanelGameDowload = nullptr;
  engine::Object* Fondodescar = nullptr;
  engine::Object* Particulas = nullptr;
  engine::Object* selectorModo = nullptr;
  engine::Object* Sonido = nullptr;
  std::string promotedGameUrl;  // the promoted game's store page

  static constexpr int kRoundsBeforePromotion = 6;

  void Start() override;
  void Mostrar();
  void SonidoDelay();
  void Descargar();
  void DesactivarPanelDescarga();
};
