#pragma once

#include "engine/core/Behaviour.h"
#include "game-state/GameLanguage.h"

namespace engine {
class Object;
}

// The one-time language panel of the main menu: it shows on the first start only, even when it is
// closed without a choice, and records a preference between Spanish and English under "idioma".
class Idimascrit : public engine::Behaviour {
 public:
  int IdimaStado = 0;
  engine::Object* PanelIdioma = nullptr;

  void Start() override;
  void Español();
  void Ingles();
  // The panel's choice also plays: it becomes the settings' language, and the menu is built again in it.
  void Jugar(GameLanguage language);
};
