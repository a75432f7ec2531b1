#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
}

// Shows one truth drawn from a fixed list, as an idea for the players' own.
class InfinityVoR : public engine::Behaviour {
 public:
  static constexpr int kDrawn = 29;  // the first entries of the list that a draw reaches

  engine::Label* verdad = nullptr;
  std::vector<std::string> verdades;
  std::vector<std::string> retos;  // the scene may set them; nothing draws from them

  void GenerarVerdades();
};
