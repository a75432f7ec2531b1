#pragma once

#include "engine/core/Behaviour.h"
#include "game-state/RoundLimits.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The settings of the next bottle game: the number of rounds (5 to 50) and the vibration switch, kept in
// the preference store.
class setting : public engine::Behaviour {
 public:
  static constexpr int kFewestRounds = rounds::kFewest;
  static constexpr int kMostRounds = rounds::kMost;
  static constexpr int kFirstRounds = rounds::kFirst;
  static constexpr int kConfirmVibration = 55;  // ms

  int rondas = 0;
  engine::Label* txtNum = nullptr;
  engine::Label* txtVibrate = nullptr;
  engine::Button* masbt = nullptr;
  engine::Button* menosbt = nullptr;
  engine::Button* btvibrateM = nullptr;  // usable while vibration is off
  engine::Button* btvibrateN = nullptr;  // usable while vibration is on

  void Start() override;
  void AumentarRondas();
  void RestarRondas();
  void EnableDisableVibration();

 private:
  void ShowRounds(int value);
  void ShowVibration(bool on);
};
