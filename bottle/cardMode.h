#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// The card, bottle and drinking variants of the table, chosen by three flags nothing in the game writes
// yet; on a fresh store every variant stays off.
class cardMode : public engine::Behaviour {
 public:
  engine::Object* iniPanelbotella = nullptr;
  engine::Object* btGiroBotel = nullptr;
  engine::Object* botellaNoBeber = nullptr;
  engine::Object* botellaBeber = nullptr;
  engine::Object* cartaBeber = nullptr;
  engine::Object* panelChooseDrink = nullptr;

  void Start() override;
  void ChekTuto();
};
