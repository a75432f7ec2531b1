/*
 * Runs the game one frame at a time and works out how long the loop may sleep in between. Frame
 * takes the tasks queued through Post, then drives the active scene through input, updates, timers
 * and drawing, and applies a pending scene load last, once the frame is done with the old scene.
 * IdleFor afterwards weighs the ask left by WakeWithin against the scene's timers. The mutex
 * guards just the posted queue, the part that other threads may touch.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Engine::Engine(Platform& platform, PreferenceStore& prefs, std::uint64_t seed)
    : platform_(platform), prefs_(prefs), random_(seed), scenes_(*this) {}

Engine::~Engine() { scenes_.Unload(); }

void Engine::Post(std::function<void()> fn) {
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
  }
  // Called after the lock is released, so the hook may itself call Post or IdleFor without
  // deadlock.
  if (onPosted) onPosted();
}

void Engine::WakeWithin(double realSeconds) { wake_ = std::min(wake_, std::max(0.0, realSeconds)); }

double Engine::IdleFor() const {
  {
    std::lock_guard lock(postedMutex_);
    if (!posted_.empty()) return 0;
  }
  if (scenes_.LoadPending()) return 0;
  double soonest = std::min(wake_, TimersDueIn());
  // Routines asked every frame, or waiting for the end of one, want the next frame.
  if (Scene* scene = ActiveScene(); scene && scene->GetRoutines().NextDue(clock_.Time())) {
    if (*scene->GetRoutines().NextDue(clock_.Time()) <= clock_.Time()) soonest = 0;
  }
  return soonest;
}

double Engine::TimersDueIn() const {
  double soonest = std::numeric_limits<double>::infinity();
  Scene* scene = ActiveScene();
  if (!scene) return soonest;
  double now = clock_.Time();
  auto toReal = [&](double due) {
    double game = due - now;
    if (game <= 0) return 0.0;
    // At half speed a call 2 game seconds away is 4 real seconds away; at scale 0 it never comes
    // due.
    return clock_.timeScale > 0 ? game / clock_.timeScale : std::numeric_limits<double>::infinity();
  };
  if (auto due = scene->Calls().NextDue()) soonest = std::min(soonest, toReal(*due));
  if (auto due = scene->GetRoutines().NextDue(now, true)) soonest = std::min(soonest, toReal(*due));
  return soonest;
}

bool Engine::RunPosted() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard lock(postedMutex_);
    // Taken out under the lock but run without it: a task that posts another queues it for the
    // next frame.
    tasks.swap(posted_);
  }
  if (tasks.empty()) return false;
  for (auto& task : tasks) {
    try {
      task();
    } catch (const std::exception& e) {
      Log::Error(std::string("A platform answer failed: ") + e.what());
    }
  }
  return true;
}

void Engine::Frame(double realSeconds) {
  clock_.BeginFrame(realSeconds);
  // Cleared before the tasks run, so that asks made in this frame last until IdleFor reads them.
  wake_ = std::numeric_limits<double>::infinity();
  // RunPosted stands first so that short-circuiting cannot skip it.
  quiet_ = !RunPosted() && input_.pointerEvents.empty() && !input_.backPressed && input_.text.empty() &&
           input_.editKeys.empty() && input_.navKeys.empty() && input_.wheel == Vec2{0, 0} && !scenes_.LoadPending();
  if (Scene* scene = ActiveScene()) {
    double now = clock_.Time();
    // Read before the calls run, since running takes them off the queue.
    auto call = scene->Calls().NextDue();
    auto routine = scene->GetRoutines().NextDue(now);
    if ((call && *call <= now) || (routine && *routine <= now)) quiet_ = false;
    const std::uint64_t changes = scene->Changes();
    scene->WakePending();
    if (dispatchInput) dispatchInput(*scene, input_);
    scene->WakePending();
    scene->ForEachActive([](Behaviour& b) { b.Update(); });
    scene->GetRoutines().RunPhase(Resumption::Phase::Update);
    scene->Calls().Run(clock_.Time());
    while (clock_.TakeFixedStep()) scene->ForEachActive([](Behaviour& b) { b.FixedUpdate(); });
    scene->WakePending();
    scene->ForEachActive([](Behaviour& b) { b.LateUpdate(); });
    if (render) render(*scene);
    scene->GetRoutines().RunPhase(Resumption::Phase::EndOfFrame);
    scene->RemoveDestroyed();
    if (scene->Changes() != changes || ActiveScene() != scene) quiet_ = false;
  } else {
    quiet_ = false;
    while (clock_.TakeFixedStep()) {
    }
  }
  input_.EndFrame();
  clock_.EndFrame();
  scenes_.ApplyPending();
}

void Engine::SetPaused(bool paused) {
  if (Scene* scene = ActiveScene()) scene->ForEachActive([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

}  // namespace engine
