/*
 * Keeps the waiting routines of the behaviours and resumes each when its rule allows. Start runs a
 * routine to its first wait, RunPhase steps those whose phase and condition fit, and NextDue tells
 * a sleeping loop when to come back. Finished or stopped entries stay in the list until the end of
 * a RunPhase pass.
 */
#include "engine/core/Routines.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Routines::Start(Behaviour* owner, Routine routine) {
  // Held by pointer so that the reference passed to Step stays valid if the routine starts others
  // and the vector grows.
  auto entry = std::make_unique<Entry>(Entry{owner, std::move(routine)});
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  Step(e);
}

void Routines::Step(Entry& e) {
  e.running = true;
  try {
    e.routine.Resume();
  } catch (const std::exception& ex) {
    Log::Error(std::string("A routine failed: ") + ex.what());
    // A failed routine is dropped like a stopped one; the others go on.
    e.stopped = true;
  }
  e.running = false;
  // Finishes a stop asked for while the routine was running.
  if (e.stopped) e.routine = Routine{};
}

void Routines::StopOwner(const Behaviour* owner) {
  for (auto& e : entries_) {
    if (e->owner != owner) continue;
    e->stopped = true;
    // A coroutine must not be destroyed while it is executing, so a behaviour stopping its own
    // running routine only sets the mark and Step destroys it afterwards.
    if (!e->running) e->routine = Routine{};
  }
}

void Routines::RunPhase(Resumption::Phase phase) {
  // Routines started during this pass already ran their first step; they wait for the next pass.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.routine.Done()) continue;
    const Resumption& r = e.routine.Waiting();
    if (r.phase != phase) continue;
    if (r.ready && !r.ready()) continue;
    Step(e);
  }
  // Erasing waits until the loop is over, which keeps its indexes valid.
  std::erase_if(entries_, [](const auto& e) { return e->routine.Done(); });
}

std::optional<double> Routines::NextDue(double now, bool timedOnly) const {
  std::optional<double> soonest;
  for (const auto& e : entries_) {
    if (e->routine.Done()) continue;
    const Resumption& r = e->routine.Waiting();
    // Waits on a posted task need no timer, as the post itself wakes the loop.
    if (r.phase == Resumption::Phase::Update && r.due >= Resumption::kPosted) continue;
    bool timed = r.phase == Resumption::Phase::Update && r.ready && r.due != Resumption::kPolled;
    if (timedOnly && !timed) continue;
    // At time 10, a wait due at 12.5 gives 12.5; a polled or end-of-frame one gives 10.
    double due = timed ? r.due : now;
    if (!soonest || due < *soonest) soonest = due;
  }
  return soonest;
}

std::size_t Routines::Running() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->routine.Done(); });
}

}  // namespace engine
