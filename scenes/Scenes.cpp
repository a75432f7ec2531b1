#include "scenes/Scenes.h"

#include "audio/Vibrations.h"
#include "couples/CouplesPanel.h"
#include "couples/CouplesScene.h"
#include "scenes/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/Theme.h"
#include "menu/IntroScene.h"
#include "menu/MenuPanels.h"
#include "menu/MenuScene.h"
#include "players/InputData.h"
#include "players/OwnDeckPanel.h"
#include "players/RosterPanel.h"

void RegisterScenes(engine::Engine& engine) {
  engine::Theme::Current().assetDir = ResourceDir() + "/assets";
  Vibrations::Attach(engine.GetPlatform());
  engine.Scenes().Register(scene::Intro, BuildIntroScene);
  engine.Scenes().Register(scene::Menu, BuildMenuScene);
  engine.Scenes().Register(scene::Game, BuildGameScene);
  engine.Scenes().Register(scene::Couples, BuildCouplesScene);
  MenuPanels::Register({"roster", "panel.roster", "icons/players.svg", BuildRosterPanel});
  MenuPanels::Register({std::string(MenuPanels::kOwnDeck), "panel.own", "icons/edit.svg", BuildOwnDeckPanel});
  MenuPanels::Register({"form", "panel.form", "icons/rules.svg",
                        [](engine::Object& parent) -> engine::Object& { return BuildPromptFormPanel(parent); }});
  MenuPanels::Register({"couples", "panel.couples", "icons/couples.svg", BuildCouplesPanel});
}
