#include "scenes/Scenes.h"

#include "audio/Vibrations.h"
#include "scenes/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/Theme.h"
#include "game-ui/Accessibility.h"
#include "menu/IntroScene.h"
#include "menu/MenuPanels.h"
#include "menu/MenuScene.h"
#include "players/RosterPanel.h"

void RegisterScenes(engine::Engine& engine) {
  engine::Theme::Current().assetDir = ResourceDir() + "/assets";
  // Each scene is built in the looks and the language of the settings as they are when it loads.
  engine.Scenes().beforeBuild = [](engine::Scene& scene) { ApplyStoredSettings(scene); };
  engine.Scenes().afterBuild = AddFocusRing;
  ApplyStoredSettings(engine);
  Vibrations::Attach(engine.GetPlatform());
  engine.Scenes().Register(scene::Intro, BuildIntroScene);
  engine.Scenes().Register(scene::Menu, BuildMenuScene);
  engine.Scenes().Register(scene::Game, BuildGameScene);
  MenuPanels::Register({"roster", "panel.roster", "icons/players.svg", BuildRosterPanel});
}
