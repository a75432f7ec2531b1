/*
 * Drives the life of a scene's objects and behaviours. Passes over behaviours first take a
 * depth-first snapshot and then call hooks on it, so objects added by a hook wait for a later
 * pass. Destroyed objects are only queued and stay allocated until RemoveDestroyed ends their
 * behaviours, calls and routines and frees them. WakePending has to reach a new behaviour before
 * ForEachActive does, as the latter skips whatever has not started.
 */
#include "engine/core/Scene.h"

#include <atomic>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// An exception derived from std::exception ends here as a log line, so one failing hook does not
// stop the pass over the others.
void Guarded(Behaviour& b, const std::function<void(Behaviour&)>& hook) {
  try {
    hook(b);
  } catch (const std::exception& e) {
    Log::Error("A behaviour of \"" + b.GetObject().name + "\" failed: " + e.what());
  }
}

void Collect(Object& o, std::vector<Behaviour*>& out) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  for (auto& c : o.Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
  for (auto& child : o.Children()) Collect(*child, out);
}

void CollectTagged(Object& o, std::string_view tag, std::vector<Object*>& out) {
  // Inactive objects are included, unlike in Collect.
  if (o.IsDestroyed()) return;
  if (o.tag == tag) out.push_back(&o);
  for (auto& child : o.Children()) CollectTagged(*child, tag, out);
}

}  // namespace

namespace {
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}
}  // namespace

Scene::Scene(Engine& engine, int buildIndex)
    : engine_(engine), buildIndex_(buildIndex), serial_(NextSerial()), root_(std::make_unique<Object>(*this, "Canvas", nullptr)) {
  // Without a parent the layout resolves against Canvas(), so the root spans (0, 0) to (720, 1280)
  // with its pivot at (360, 640).
  root_->layout = RectLayout::Fill();
}

Scene::~Scene() {
  // The hooks run while the whole tree still exists; calls and routines then go before the objects
  // that own them.
  Forget(*root_);
  routines_.Clear();
  calls_.Clear();
  root_.reset();
}

Object* Scene::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  CollectTagged(*root_, tag, out);
  return out;
}

std::vector<Behaviour*> Scene::ActiveBehaviours() const {
  std::vector<Behaviour*> out;
  Collect(*root_, out);
  return out;
}

void Scene::WakePending() {
  auto list = ActiveBehaviours();
  for (Behaviour* b : list) {
    if (b->awoken_) continue;
    b->awoken_ = true;
    Guarded(*b, [](Behaviour& x) { x.Awake(); });
    if (b->GetObject().ActiveInHierarchy()) Guarded(*b, [](Behaviour& x) { x.OnEnable(); });
  }
  // A second loop, so every Awake in the list comes before the first Start. A disabled behaviour
  // keeps started_ false and is tried again on the next call.
  for (Behaviour* b : list) {
    if (b->started_ || !b->enabled || !b->GetObject().ActiveInHierarchy()) continue;
    b->started_ = true;
    Guarded(*b, [](Behaviour& x) { x.Start(); });
  }
}

void Scene::ForEachActive(const std::function<void(Behaviour&)>& hook) {
  for (Behaviour* b : ActiveBehaviours()) {
    // A behaviour switched off earlier in this pass is skipped; one not started yet waits for its Start.
    if (!b->enabled || !b->started_ || !b->GetObject().ActiveInHierarchy()) continue;
    Guarded(*b, hook);
  }
}

void Scene::MarkDestroyed(Object& object) {
  destroyed_.push_back(&object);
  NoteChange();
}

void Scene::ActivationChanged(Object& object, bool nowActive) {
  NoteChange();
  std::vector<Behaviour*> affected;
  // Only the parts of the subtree that are active by themselves change with it.
  std::function<void(Object&)> walk = [&](Object& o) {
    // When hiding, SetActive has already cleared the flag of the object itself, so that one is
    // exempt from the check.
    if (!o.ActiveSelf() && &o != &object) return;
    for (auto& c : o.Components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) affected.push_back(b);
    for (auto& child : o.Children()) walk(*child);
  };
  walk(object);
  for (Behaviour* b : affected) {
    if (nowActive) Guarded(*b, [](Behaviour& x) { x.OnEnable(); });
    else Guarded(*b, [](Behaviour& x) { x.OnDisable(); });
  }
}

void Scene::Forget(Object& object) {
  if (keyFocus == &object) keyFocus = nullptr;
  for (auto& c : object.Components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b) continue;
    if (b->awoken_ && object.ActiveInHierarchy()) Guarded(*b, [](Behaviour& x) { x.OnDisable(); });
    if (b->awoken_) Guarded(*b, [](Behaviour& x) { x.OnDestroy(); });
    // Done after OnDestroy, so that whatever the hook scheduled for this owner is dropped too.
    calls_.CancelOwner(b);
    routines_.StopOwner(b);
  }
  for (auto& child : object.Children()) Forget(*child);
}

void Scene::RemoveDestroyed() {
  // Hooks run by Forget may destroy further objects; these land in the emptied list and are taken
  // by the next turn.
  while (!destroyed_.empty()) {
    auto batch = std::move(destroyed_);
    destroyed_.clear();
    // Only the top-most marked objects are removed; their subtrees go with them.
    auto marked = [&batch](const Object* o) { return std::find(batch.begin(), batch.end(), o) != batch.end(); };
    for (Object* o : batch) {
      bool insideMarked = false;
      for (const Object* p = o->Parent(); p; p = p->Parent()) insideMarked |= marked(p);
      if (insideMarked || !o->Parent()) continue;
      Forget(*o);
      auto& siblings = o->Parent()->children_;
      std::erase_if(siblings, [o](const auto& c) { return c.get() == o; });
    }
  }
}

}  // namespace engine
