#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game-state/PlayerLimits.h"

namespace engine {
class Image;
class Object;
class Panel;
}  // namespace engine

class SoundClick;
class itenData;

// The two limits a roster row can mark for its player, for the whole evening: no touching or kissing,
// and no alcohol. A marked limit shows its badge lit and struck through. The marks are kept by name,
// so every game of the evening spares that player the entries tagged for them.
class LimitToggles : public engine::Behaviour {
 public:
  struct Badge {
    engine::Panel* back = nullptr;
    engine::Image* icon = nullptr;
    engine::Object* slash = nullptr;
  };
  itenData* row = nullptr;
  Badge touch, drink;

  void Toggle(bool touchLimit);
  PlayerLimits Current();
  void LateUpdate() override;  // rows get their names after they are built

 private:
  void Show(PlayerLimits limits);
  std::string shownFor_;
  bool shown_ = false;
};

// The badges on a roster row, on the left of its photo (the delete and photo controls are on the right).
LimitToggles& AddLimitToggles(engine::Object& row, itenData& data, SoundClick& click);
// The line under the roster that says what the badges mean.
void AddLimitsLegend(engine::Object& card, float fromBottom);
