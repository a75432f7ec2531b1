#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameClock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace engine {

class PreferenceStore;
struct Platform;
class Scene;

// The engine: clock, random numbers, input, the preference store, the platform services and the scenes.
// One call of Frame runs one frame:
//   posted tasks; input dispatch; Update; routines; delayed calls; physics steps (FixedUpdate);
//   LateUpdate; render; end-of-frame routines; destroyed objects removed; a pending scene load.
// Between frames the loop may sleep: IdleFor says how long nothing needs a frame.
class Engine {
 public:
  Engine(Platform& platform, PreferenceStore& prefs, std::uint64_t seed);
  ~Engine();

  GameClock& Clock() { return clock_; }
  Random& Rand() { return random_; }
  Input& GetInput() { return input_; }
  Platform& GetPlatform() { return platform_; }
  PreferenceStore& Prefs() { return prefs_; }
  SceneManager& Scenes() { return scenes_; }
  Scene* ActiveScene() const { return scenes_.Active(); }

  void Frame(double realSeconds);
  // The app went to the background (true) or came back (false).
  void SetPaused(bool paused);
  // Runs fn on the main thread at the start of the next frame; callable from any thread.
  void Post(std::function<void()> fn);
  // Called, on the posting thread, after each Post: a sleeping loop wakes for the task.
  std::function<void()> onPosted;

  // Asks for a frame within this many real seconds (0: as soon as the frame rate allows). Whatever
  // moves with time asks during each frame it moves; the ask lasts until the next frame starts.
  void WakeWithin(double realSeconds);
  // Real seconds from now until a frame is needed: the soonest ask, delayed call or waiting routine, 0
  // when one is due now; infinity when only input or a posted task can change anything.
  double IdleFor() const;
  // Whether the frame just run only let time pass: no input, no platform answer, no delayed call or
  // routine due, no scene loaded, no object made, shown, hidden or destroyed. What such a frame drew
  // moved by itself, and whatever moves by itself asks for its next frame; after any other frame that
  // drew, the loop runs the next one at once (what changed may set off more).
  bool QuietFrame() const { return quiet_; }
  // Real seconds until the soonest delayed call or routine wait is due (infinity when none): a loop
  // capped at its frame rate still wakes on time for it.
  double TimersDueIn() const;

  // Application settings that scenes ask for.
  int targetFrameRate = 60;
  bool keepScreenAwake = false;
  // Things that happen at most once per run of the program, whatever the scenes do in between: true the
  // first time `what` is asked, false after; forgotten when the program ends.
  bool FirstInRun(std::string_view what) { return doneInRun_.emplace(what).second; }
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Hooks the UI and the renderer attach: input dispatch to controls, and drawing of the frame.
  std::function<void(Scene&, Input&)> dispatchInput;
  std::function<void(Scene&)> render;

 private:
  bool RunPosted();  // true when there were any

  Platform& platform_;
  PreferenceStore& prefs_;
  GameClock clock_;
  Random random_;
  Input input_;
  SceneManager scenes_;
  bool quitRequested_ = false;
  std::set<std::string, std::less<>> doneInRun_;
  double wake_ = 0;
  bool quiet_ = false;
  mutable std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
