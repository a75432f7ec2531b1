#pragma once

#include "engine/core/Behaviour.h"

// A panel that appears on its own (not after a tap) swallows taps for a moment after it shows, so that a
// tap meant for what was under it does not land on one of its controls.
class TapGuard : public engine::Behaviour {
 public:
  static constexpr double kRealSeconds = 0.4;

  void OnEnable() override;
  void Update() override;

 private:
  double shownAt_ = 0;
};
