#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}
class CalmMoment;

// The like panel: 9 seconds after its scene starts (or, with a panel open then, at the first calm moment
// after) it shows, as long as the player has not asked for the
// review from it yet ("CalifiApp") and "countRound" has reached 2. "countRound" counts the rounds played
// over the life of the install ("Rounds") five to one, as its log line says; it is brought up to date
// here, when the scene starts, so about two games open the panel.
class appRewie : public engine::Behaviour {
 public:
  engine::Object* panelLike = nullptr;
  CalmMoment* calm = nullptr;  // when due, the panel waits for it

  static constexpr double kDelay = 9;
  static constexpr int kRoundsPerCount = 5;

  void Start() override;
  // The review from the like panel: asked for once, whatever the store then does.
  void ShowTheReview();
  void MostrarPanel();

 private:
  engine::Routine ReviewRequest();
};
