#pragma once

#include "engine/core/Behaviour.h"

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
};
