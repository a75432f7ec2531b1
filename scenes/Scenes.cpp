/*
 * Wires up the game at startup: sets the asset directory and the stored settings, then registers
 * builders for four scenes and five menu panels. No scene is built here; a builder runs when its
 * scene loads, between beforeBuild, which applies the stored settings, and afterBuild, which adds
 * the focus ring. The scene builders go through WithReminders, so the reminder is added once the
 * scene's own content exists.
 */
#include "scenes/Scenes.h"

#include <functional>

#include "audio/Vibrations.h"
#include "couples/CouplesPanel.h"
#include "couples/CouplesScene.h"
#include "scenes/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/Theme.h"
#include "game-ui/Accessibility.h"
#include "menu/IntroScene.h"
#include "menu/MenuPanels.h"
#include "menu/MenuScene.h"
#include "players/InputData.h"
#include "players/OwnDeckPanel.h"
#include "players/RosterPanel.h"
#include "services/GameServices.h"
#include "services/ReportPanel.h"

namespace {

// Every scene can be left for the background, and so every scene sets the come-back reminder.
std::function<void(engine::Scene&)> WithReminders(std::function<void(engine::Scene&)> build) {
  // The builder is moved into the returned closure, which owns it from then on.
  return [build = std::move(build)](engine::Scene& s) {
    build(s);
    AddReminders(s);
  };
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
  engine::Theme::Current().assetDir = ResourceDir() + "/assets";
  // Each scene is built in the looks and the language of the settings as they are when it loads.
  engine.Scenes().beforeBuild = [](engine::Scene& scene) { ApplyStoredSettings(scene); };
  engine.Scenes().afterBuild = AddFocusRing;
  ApplyStoredSettings(engine);
  Vibrations::Attach(engine.GetPlatform());
  engine.Scenes().Register(scene::Intro, WithReminders(BuildIntroScene));
  engine.Scenes().Register(scene::Menu, WithReminders(BuildMenuScene));
  // The order matters: AddGameServices looks up panels by name and skips those it cannot find, so
  // the scene must be built first.
  engine.Scenes().Register(scene::Game, WithReminders([](engine::Scene& s) {
                             BuildGameScene(s);
                             AddGameServices(s);
                           }));
  engine.Scenes().Register(scene::Couples, WithReminders(BuildCouplesScene));
  MenuPanels::Register({"roster", "panel.roster", "icons/players.svg", BuildRosterPanel});
  MenuPanels::Register({std::string(MenuPanels::kOwnDeck), "panel.own", "icons/edit.svg", BuildOwnDeckPanel});
  MenuPanels::Register({"form", "panel.form", "icons/rules.svg",
                        [](engine::Object& parent) -> engine::Object& { return BuildPromptFormPanel(parent); }});
  MenuPanels::Register({"couples", "panel.couples", "icons/couples.svg", BuildCouplesPanel});
  MenuPanels::Register({"report", "panel.report", "icons/mail.svg", BuildReportPanel});
}
