#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}

// One woman's row of the couple list editor: her name, the key of her slot ("M3"), and the control that
// removes her.
class dataMbutton : public engine::Behaviour {
 public:
  engine::Label* MUI = nullptr;
  std::string mDataStri;
  std::string key;

  void EliminarM();
  void AplicarNombre();
};
