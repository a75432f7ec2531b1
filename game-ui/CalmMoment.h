#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "game-ui/MenuWidgets.h"

// A prompt that opens by itself waits for a calm moment: it opens at once when no panel the back key
// closes is open, and otherwise once none has been open for kCalmSeconds, so that it never covers what
// the players are doing nor pops up the moment they close something.
class CalmMoment : public engine::Behaviour {
 public:
  static constexpr double kLookEvery = GameSeconds(0.125f);
  static constexpr double kCalmSeconds = GameSeconds(4);

  // Runs `open` at the first calm moment from now; a wait under way gives way to this one.
  void Await(std::function<void()> open);
  bool Waiting() const { return static_cast<bool>(open_); }

 private:
  void Look();
  std::function<void()> open_;
  double calm_ = 0;
};
