// Pictures of every screen and panel of the menu, written under the build folder's screenshots/ for
// looking at; each must render.
#include <gtest/gtest.h>

#include "menu/IntroScene.h"
#include "menu/MenuPanels.h"
#include "menu/RulesPanels.h"
#include "tests/menu/MenuTestSupport.h"

// The parameter is a locale such as de_DE. It picks the language the harness starts in and also
// ends each picture's name, so the runs for different languages write different files.
class MenuScreens : public ::testing::TestWithParam<const char*> {};

// One session walks through the whole menu, and each step starts from the screen the step before
// left behind. Moving, adding or dropping a Tap, Back or Advance therefore changes what later
// pictures show.
TEST_P(MenuScreens, RenderInEachLanguage) {
  std::string lang = GetParam();
  Harness h(Lang(lang));
  auto shot = [&](const std::string& what) { EXPECT_TRUE(h.SaveScreenshot("menu-" + what + "-" + lang + ".png")); };
  h.Load(scene::Intro);
  h.AdvanceReal(1.5);
  shot("intro");
  h.AdvanceReal(3);
  h.AdvanceGame(2);
  shot("language");
  h.Back();  // dismissed: its Spanish or English would become the game's language
  h.AdvanceGame(6);
  shot("title");
  h.Tap("Boton Ajustes");
  h.AdvanceGame(2);
  shot("settings");
  // The panel is switched off directly instead of through a control of its own, so the walk goes
  // on to the play button without another Back.
  h.Find("Panel Settings")->SetActive(false);
  h.Tap("Boton Jugar");
  h.AdvanceGame(3.5);
  shot("carousel-intro");
  h.AdvanceGame(6);
  shot("carousel");
  // The finger moves 300 units to the left at a constant height, a purely horizontal drag.
  h.Drag({560, 600}, {260, 600});
  h.AdvanceGame(1);
  shot("carousel-drag");
  h.AdvanceGame(8);
  CentreCard(h, "Carta caliente");
  shot("carousel-caliente");
  h.Tap("Carta caliente");
  h.AdvanceGame(3);
  shot("sheet");
  h.Back();  // closes the sheet
  h.AdvanceGame(1);
  h.Back();  // back to the title
  h.AdvanceGame(2);
  h.AdvanceReal(2);
  shot("title-again");
  h.Back();
  h.AdvanceGame(2);
  shot("exit");
  // Answering with this control keeps the session going: the play button is tapped again right
  // after it, and the sheet is reached a second time for the launch picture.
  h.Tap("Quedarme");
  h.AdvanceGame(1);
  h.Tap("Boton Jugar");
  h.AdvanceGame(12);
  CentreCard(h, "Carta caliente");
  h.Tap("Carta caliente");
  h.AdvanceGame(3);
  h.Tap("Jugar Sin Nombres");
  h.AdvanceGame(0.6);
  shot("launch");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreens, ::testing::Values("en_US", "de_DE", "ru_RU", "es_ES", "fr_FR"));

TEST(PanelScreens, PromotionAndRules) {
  Harness h(Lang("fr_FR"));
  // Stored before LoadMenu, so that the value is already there when the menu is built.
  h.Prefs().SetInt(keys::Rounds, 9);
  LoadMenu(h);
  h.AdvanceGame(3);
  EXPECT_TRUE(h.SaveScreenshot("menu-promotion-fr_FR.png"));
  // The setting is written before each scene is built. With 0 the picture is
  // rules-without-names-fr_FR.png, with 1 it is rules-with-names-fr_FR.png.
  for (int named : {0, 1}) {
    h.Prefs().SetInt(keys::conName, named);
    LoadOwnScene(h, [](engine::Scene& s) {
      MakeImage(s.Root(), "Fondo", engine::RectLayout::Fill(), "backdrops/game.svg").preserveAspect = false;
      BuildRulesPanels(s.Root());
    });
    h.AdvanceGame(2);
    EXPECT_TRUE(h.SaveScreenshot(std::string("rules-") + (named ? "with" : "without") + "-names-fr_FR.png"));
  }
}

TEST(PanelScreens, OwnDeckSheetAndPanelEntries) {
  Harness h(Lang("it_IT"));
  // Gives back a factory, not a panel: the object is made only once a parent is handed in, and it
  // starts inactive. The factory keeps the bare pointer to the name, so pass only text that
  // outlives it, such as the literals below.
  auto panel = [](const char* name) {
    return [name](engine::Object& parent) -> engine::Object& {
      engine::Object& p = parent.AddChild(name, engine::RectLayout::Fill());
      p.SetActive(false);
      return p;
    };
  };
  MenuPanels::Register({"roster", "rules.withNames", "icons/players.svg", panel("Lista")});
  MenuPanels::Register({std::string(MenuPanels::kOwnDeck), "deck.anadir", "icons/edit.svg", panel("Propios")});
  MenuPanels::Register({"couples", "rules.title", "icons/couples.svg", panel("Parejas")});
  LoadMenu(h);
  h.AdvanceGame(6);
  EXPECT_TRUE(h.SaveScreenshot("menu-entries-it_IT.png"));
  OpenModeSelection(h);
  CentreCard(h, "Carta anadir");
  h.Tap("Carta anadir");
  h.AdvanceGame(2);
  EXPECT_TRUE(h.SaveScreenshot("menu-own-sheet-it_IT.png"));
  // The entries are registered through static calls, not on this harness, so they are taken out
  // again here to keep them from later tests in the same process.
  MenuPanels::Clear();
}
