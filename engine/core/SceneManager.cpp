/*
 * Swaps the active scene for one filled by its registered builder, either at once or when
 * ApplyPending is called.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() { Unload(); }

void SceneManager::Load(int buildIndex) { pending_ = buildIndex; }

bool SceneManager::LoadNow(int buildIndex) {
  auto it = builders_.find(buildIndex);
  if (it == builders_.end()) {
    Log::Error("There is no scene " + std::to_string(buildIndex));
    return false;
  }
  // An unknown index has returned by now, so it leaves the old scene running.
  Unload();
  active_ = std::make_unique<Scene>(engine_, buildIndex);
  try {
    if (beforeBuild) beforeBuild(*active_);
    it->second(*active_);
    if (afterBuild) afterBuild(*active_);
  } catch (const std::exception& e) {
    Log::Error("Scene " + std::to_string(buildIndex) + " could not be built: " + e.what());
  }
  // A scene whose builder threw stays active with what it got, and is woken too.
  active_->WakePending();
  return true;
}

void SceneManager::ApplyPending() {
  if (!pending_) return;
  int index = *pending_;
  // Cleared first, so that a Load made while this scene is built survives.
  pending_.reset();
  LoadNow(index);
}

void SceneManager::Unload() { active_.reset(); }

}  // namespace engine
