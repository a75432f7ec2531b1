#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Picture.h"

namespace engine {
class Label;
}

// The record of one seat round the bottle: who sits there, their points and their photo.
class DataPlayer : public engine::Behaviour {
 public:
  engine::Label* uitext = nullptr;
  engine::Label* uiPuntos = nullptr;
  std::string playerName;
  std::int32_t puntos = 0;
  std::shared_ptr<engine::Picture> imagePlayer;

  void AplicarValores();
  void Aplipuntos();
  void Start() override { Aplipuntos(); }
};
