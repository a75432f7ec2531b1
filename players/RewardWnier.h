#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game-state/ContentFiles.h"

namespace engine {
class Object;
}

// Draws the winner's prize from the prize list of the deck that was played, when it starts (it sits in
// the end panel, so it draws when that panel first shows). A prize tagged for contact or drinking is not
// drawn for a winner who sits those out.
class RewardWnier : public engine::Behaviour {
 public:
  std::vector<engine::Object*> textAtrevido, textDivertido, textCaliente, textSexuales, textSuaves, textPicantes,
      textLocos;
  std::map<const engine::Object*, PromptTags> tags;  // each prize's markers

  void Start() override;

 private:
  void DrawFrom(const std::vector<engine::Object*>& list);
  void DrawFromFive();
};
