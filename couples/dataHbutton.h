#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}

// One man's row of the couple list editor: his name, the key of his slot ("H3"), and the control that
// removes him.
class dataHbutton : public engine::Behaviour {
 public:
  engine::Label* HUI = nullptr;
  std::string hDataStri;
  std::string key;

  void EliminarH();
  void AplicarNombre();
};
