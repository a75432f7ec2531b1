#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Engine;
class Object;
class PreferenceStore;
class Scene;
}  // namespace engine

// The looks and the language the player chose in the settings. They are taken as each scene is built
// and hold for the whole scene, so a change shows from the next scene on.
inline constexpr float kLargerText = 1.25f;

// The theme (normal or high contrast, larger text, reduced motion) by the stored settings; the art
// folder stays as it was.
void ApplyStoredLooks(engine::PreferenceStore& prefs);
// The stored language choice, unless the run was given a language of its own.
void ApplyStoredLanguage(engine::Engine& engine);
// Both: for the scene about to be built, or at the start of a run.
void ApplyStoredSettings(engine::Engine& engine);
void ApplyStoredSettings(engine::Scene& scene);

// Keyboard play: a ring round the control the keyboard is on, drawn over everything of the scene.
class FocusRing : public engine::Behaviour {
 public:
  engine::Object* frame = nullptr;
  void LateUpdate() override;
};
// Every scene gets one, once it is built.
void AddFocusRing(engine::Scene& scene);
