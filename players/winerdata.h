#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

// One row of the standings: a name, points, and a winner or loser mark.
class winerdata : public engine::Behaviour {
 public:
  engine::Label* uitext = nullptr;
  engine::Label* uiPuntos = nullptr;
  std::string playerName;
  std::int32_t puntos = 0;
  engine::Object* emojiWin = nullptr;
  engine::Object* emojiLose = nullptr;

  void Start() override { Aplipuntos(); }
  void Winer();
  void Loser();
  void Aplipuntos();
  void AplicarValores();
};
