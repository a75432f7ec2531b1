#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}

// One row of the list editor's truths: the text shown, the stored text and its slot key ("V" + n). Its
// delete control removes the entry.
class AddVdata : public engine::Behaviour {
 public:
  engine::Label* verdaUI = nullptr;
  std::string vDataStri;
  std::string slotKey;

  void AplicarNombre();
  void EliminarVerdad();
};
