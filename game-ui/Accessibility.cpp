#include "game-ui/Accessibility.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Theme.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"

void ApplyStoredLooks(engine::PreferenceStore& prefs) {
  engine::Theme& current = engine::Theme::Current();
  std::string assets = current.assetDir;
  engine::Theme next = prefs.GetInt(keys::altoContraste) == 1 ? engine::Theme::HighContrast() : engine::Theme{};
  next.assetDir = assets;
  next.textScale = prefs.GetInt(keys::letraGrande) == 1 ? kLargerText : 1.0f;
  next.reduceMotion = prefs.GetInt(keys::pocoMovimiento) == 1;
  current = next;
}

void ApplyStoredLanguage(engine::Engine& engine) {
  engine::Device* device = engine.GetPlatform().device;
  bool fixed = !device || device->LanguageFixed();
  ApplyLanguageChoice(fixed ? GameLanguage::None : LanguageOfChoice(engine.Prefs().GetInt(keys::lengua)));
}

void ApplyStoredSettings(engine::Engine& engine) {
  ApplyStoredLooks(engine.Prefs());
  ApplyStoredLanguage(engine);
}

void ApplyStoredSettings(engine::Scene& scene) { ApplyStoredSettings(scene.GetEngine()); }
