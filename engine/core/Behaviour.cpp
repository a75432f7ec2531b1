/*
 * Gives game behaviours short calls to the scene's delayed calls and routines and to the engine's
 * services. Each call or routine is filed with this as its owner, which is how the cancelling
 * methods find what to drop.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

// The closing 0 means no repeat: DelayedCalls queues a call again only when its interval is above
// 0.
void Behaviour::Invoke(std::function<void()> op, double seconds) {
  GetScene().Calls().Add(this, std::move(op), Clock().Time() + seconds, 0);
}

void Behaviour::InvokeRepeating(std::function<void()> op, double first, double every) {
  GetScene().Calls().Add(this, std::move(op), Clock().Time() + first, every);
}

// Drops every pending call of this behaviour, repeating or not; there is no way here to cancel
// just one.
void Behaviour::CancelInvoke() { GetScene().Calls().CancelOwner(this); }
bool Behaviour::IsInvoking() const { return GetScene().Calls().HasOwner(this); }

void Behaviour::StartRoutine(Routine routine) { GetScene().GetRoutines().Start(this, std::move(routine)); }
void Behaviour::StopAllRoutines() { GetScene().GetRoutines().StopOwner(this); }

Suspend Behaviour::Wait(double gameSeconds) const {
  // The condition captures the clock and the due time rather than this. Its 1e-6 margin lets a sum
  // of frame times such as 19.9999999 count as 20.
  GameClock* clock = &Clock();
  double due = clock->Time() + gameSeconds;
  return {{Resumption::Phase::Update, [clock, due] { return clock->Time() + 1e-6 >= due; }, due}};
}

Suspend Behaviour::EndOfFrame() { return {{Resumption::Phase::EndOfFrame, {}}}; }

Suspend Behaviour::Until(std::function<bool()> condition) {
  return {{Resumption::Phase::Update, std::move(condition)}};
}

PreferenceStore& Behaviour::Prefs() const { return GetEngine().Prefs(); }
GameClock& Behaviour::Clock() const { return GetEngine().Clock(); }
Random& Behaviour::Rand() const { return GetEngine().Rand(); }
Input& Behaviour::GetInput() const { return GetEngine().GetInput(); }
Platform& Behaviour::GetPlatform() const { return GetEngine().GetPlatform(); }
Object* Behaviour::Find(std::string_view name) const { return GetScene().Find(name); }
Object* Behaviour::FindWithTag(std::string_view tag) const { return GetScene().FindWithTag(tag); }
void Behaviour::LoadScene(int buildIndex) const { GetEngine().Scenes().Load(buildIndex); }

}  // namespace engine
