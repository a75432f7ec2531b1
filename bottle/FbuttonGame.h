#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

// The in-game buttons: the mode buttons that restart the game in another deck, the message panel the
// turn shows when time runs out, and the voice repeat buttons.
class FbuttonGame : public engine::Behaviour {
 public:
  engine::Animator* PanelMess = nullptr;
  engine::Object* PanelMensaje = nullptr;
  engine::Object* fade = nullptr;
  engine::Object* repeVozV = nullptr;
  engine::Object* repeVozR = nullptr;

  void Start() override;
  void ModoATrevido();
  void ModoDivertido();
  void ModoCaliente();
  void ModoSexuales();
  void ModoSuave();
  void ModoPicante();
  void ModoLoco();
  void ModoMix();
  void CargarScena();
  void PanelMesse();
  void DesacPanel();

 private:
  void ChangeMode(int code);
};
