#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}

// One row of the list editor's dares: the text shown, the stored text and its slot key ("R" + n). Its
// delete control removes the entry.
class AddRdata : public engine::Behaviour {
 public:
  engine::Label* retoUI = nullptr;
  std::string rDataStri;
  std::string slotKey;

  void AplicarNombre();
  void EliminarReto();
};
