#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

// Gives the camera of `backgroun` the colour of the deck being played, read from "Modo" when the scene
// starts. A code outside the nine modes leaves the colour as it is.
class GameStado : public engine::Behaviour {
 public:
  engine::Color miColorAtrevido = engine::Color::Hex(0x3A1A12);
  engine::Color miColorDivertido = engine::Color::Hex(0x3A2C0E);
  engine::Color miColorCaliente = engine::Color::Hex(0x3D1018);
  engine::Color miColorSexual = engine::Color::Hex(0x33081D);
  engine::Color miColorAñadir = engine::Color::Hex(0x0B2E38);
  engine::Color miColorSuave = engine::Color::Hex(0x17331A);
  engine::Color miColorPicante = engine::Color::Hex(0x3A0B26);
  engine::Color miColorLoco = engine::Color::Hex(0x25153F);
  engine::Color miColorMix = engine::Color::Hex(0x06312C);
  engine::Object* backgroun = nullptr;

  void Start() override;
};
