#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// The running routines of one scene, in the order they were started.
class Routines {
 public:
  // Runs the routine's first step at once, then keeps it until it ends.
  void Start(Behaviour* owner, Routine routine);
  void StopOwner(const Behaviour* owner);
  void RunPhase(Resumption::Phase phase);
  std::size_t Running() const;
  // The soonest game time a waiting routine goes on at (now when one is asked every frame or waits for
  // the end of a frame, unless only timed waits count); nullopt when none does.
  std::optional<double> NextDue(double now, bool timedOnly = false) const;
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Behaviour* owner;
    Routine routine;
    bool running = false;  // a routine that stops its own owner is dropped once its step returns
    bool stopped = false;
  };
  void Step(Entry& e);
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
