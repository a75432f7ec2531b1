#include "scenes/Scenes.h"

#include <cstdlib>

#include "audio/Vibrations.h"
#include "bottle/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/Theme.h"
#include "menu/IntroScene.h"
#include "menu/MenuPanels.h"
#include "menu/MenuScene.h"
#include "players/RosterPanel.h"

std::string ResourceDir() {
  if (const char* dir = std::getenv("BRINDALIA_RESOURCES"); dir && *dir) return dir;
  return BRINDALIA_RESOURCE_DIR;
}

void RegisterScenes(engine::Engine& engine) {
  engine::Theme::Current().assetDir = ResourceDir() + "/assets";
  Vibrations::Attach(engine.GetPlatform());
  engine.Scenes().Register(scene::Intro, BuildIntroScene);
  engine.Scenes().Register(scene::Menu, BuildMenuScene);
  engine.Scenes().Register(scene::Game, BuildGameScene);
  MenuPanels::Register({"roster", "panel.roster", "icons/players.svg", BuildRosterPanel});
}
