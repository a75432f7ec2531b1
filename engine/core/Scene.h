#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"

namespace engine {

class Behaviour;
class Engine;

// One loaded scene: its object tree, its delayed calls and its routines. Loading another scene destroys
// all of it.
class Scene {
 public:
  static constexpr float kCanvasWidth = 720;
  static constexpr float kCanvasHeight = 1280;

  Scene(Engine& engine, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& GetEngine() const { return engine_; }
  int BuildIndex() const { return buildIndex_; }
  // A number no other scene of this run has: a scene loaded anew may take the memory, and so the
  // address, of the one it replaces.
  std::uint64_t Serial() const { return serial_; }
  Object& Root() const { return *root_; }
  static Rect Canvas() { return {0, 0, kCanvasWidth, kCanvasHeight}; }

  Object* Find(std::string_view name) const { return root_->Find(name); }
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;

  // The control the keyboard is on, kept by the event system; null when the keyboard is on none.
  Object* keyFocus = nullptr;
  // Panels open over the rest (a modal and its veil), the last on top: ambient loops outside the top one
  // stand still (AmbientHold).
  std::vector<const Object*> ambientStages;

  DelayedCalls& Calls() { return calls_; }
  Routines& GetRoutines() { return routines_; }

  // Every behaviour whose object is active in the hierarchy, in scene order: depth first, parents before
  // children, siblings and components in the order they were added.
  std::vector<Behaviour*> ActiveBehaviours() const;
  // Awake, then Start, for behaviours that have become active and have not had them yet.
  void WakePending();
  void ForEachActive(const std::function<void(Behaviour&)>& hook);
  void MarkDestroyed(Object& object);
  // OnEnable or OnDisable for the awoken behaviours of a subtree whose activity just changed.
  void ActivationChanged(Object& object, bool nowActive);
  void RemoveDestroyed();
  // Grows whenever an object is made, shown, hidden or destroyed, or a component added.
  std::uint64_t Changes() const { return changes_; }
  void NoteChange() { ++changes_; }

 private:
  void Forget(Object& object);  // OnDestroy and the end of its calls and routines, for a subtree
  Engine& engine_;
  int buildIndex_;
  std::uint64_t serial_;
  std::unique_ptr<Object> root_;
  DelayedCalls calls_;
  Routines routines_;
  std::vector<Object*> destroyed_;
  std::uint64_t changes_ = 0;
};

}  // namespace engine
