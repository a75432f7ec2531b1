#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// Draws the winner's prize from the prize list of the deck that was played, when it starts (it sits in
// the end panel, so it draws when that panel first shows).
class RewardWnier : public engine::Behaviour {
 public:
  std::vector<engine::Object*> textAtrevido, textDivertido, textCaliente, textSexuales, textSuaves, textPicantes,
      textLocos;

  void Start() override;

 private:
  void DrawFrom(const std::vector<engine::Object*>& list);
  void DrawFromFive();
};
