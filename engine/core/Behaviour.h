#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameClock.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/PreferenceStore.h"

namespace engine {

class Input;
struct Platform;
class Object;

// A component with a life: the engine calls its hooks in scene order. Its delayed calls and routines
// belong to it and end with it.
class Behaviour : public Component {
 public:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnEnable() {}   // after Awake, and whenever its object becomes active again
  virtual void OnDisable() {}  // when its object stops being active, and before OnDestroy
  virtual void OnDestroy() {}

  bool Awoken() const { return awoken_; }
  bool Started() const { return started_; }

  // Delayed calls on game time.
  void Invoke(std::function<void()> op, double seconds);
  void InvokeRepeating(std::function<void()> op, double first, double every);
  template <class T>
  void Invoke(void (T::*op)(), double seconds) {
    Invoke([self = static_cast<T*>(this), op] { (self->*op)(); }, seconds);
  }
  template <class T>
  void InvokeRepeating(void (T::*op)(), double first, double every) {
    InvokeRepeating([self = static_cast<T*>(this), op] { (self->*op)(); }, first, every);
  }
  void CancelInvoke();
  bool IsInvoking() const;

  // Waiting routines.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  Suspend Wait(double gameSeconds) const;
  static Suspend EndOfFrame();
  static Suspend Until(std::function<bool()> condition);

  // The engine's services, reached through the scene.
  PreferenceStore& Prefs() const;
  GameClock& Clock() const;
  Random& Rand() const;
  Input& GetInput() const;
  Platform& GetPlatform() const;
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  void LoadScene(int buildIndex) const;

 private:
  friend class Scene;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace engine
