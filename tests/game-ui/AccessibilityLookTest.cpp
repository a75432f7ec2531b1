/*
 * Walks the game's main screens in one accessibility look and one language, and saves a screenshot
 * at each stop. The look is a preference written before a scene loads, so that the scene is built
 * with it. The menu screens come from one harness and the game screens from a second one. The
 * assertions cover the saving of the files, not what the pictures show.
 */
#include <gtest/gtest.h>

#include "players/RosterPanel.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"

// look | language
struct LookCase {
  // This word serves file and test names; the preference that turns the look on is the key below
  // it.
  const char* look;
  const char* key;
  const char* locale;
};
class AccessLook : public ::testing::TestWithParam<LookCase> {};

// Renders the menu, the settings' second page, the roster, a dare and the adults' question in a look, for
// review at a glance.
TEST_P(AccessLook, TheMainScreens) {
  const LookCase c = GetParam();
  std::string tag = std::string(c.look) + "-" + c.locale;
  {
    // The inner block ends this harness before the game's fixture builds its own.
    Harness h(Lang(c.locale));
    h.Prefs().SetInt(c.key, 1);
    LoadMenu(h);
    h.AdvanceGame(4);
    EXPECT_TRUE(h.SaveScreenshot("access-menu-" + tag + ".png"));
    h.Find("Panel Settings")->SetActive(true);
    h.AdvanceGame(1);
    EXPECT_TRUE(h.SaveScreenshot("access-settings-" + tag + ".png"));
    h.Tap("Mas Ajustes");
    h.AdvanceGame(1);
    EXPECT_TRUE(h.SaveScreenshot("access-more-settings-" + tag + ".png"));
    // Both panels are closed by hand so that neither lies over the roster in the next picture.
    h.Find("Panel Mas Ajustes")->SetActive(false);
    h.Find("Panel Settings")->SetActive(false);
    for (const char* n : {"Ana", "Luis", "Eva"}) engine::NumberedList(h.Prefs(), keys::Roster).Add(n);
    // One line per player, with letters, a tab and a name. Both names are on the roster, so the
    // picture includes players with limits beside Ana, who has none.
    h.Prefs().SetString(keys::limites, "T\tLuis\nTD\tEva\n");
    h.Find(kRosterPanel)->SetActive(true);
    h.AdvanceGame(8);
    EXPECT_TRUE(h.SaveScreenshot("access-roster-" + tag + ".png"));
    h.Find(kRosterPanel)->SetActive(false);
    // With no answer stored, tapping the card opens the adults' question instead of the deck.
    h.Prefs().DeleteKey(keys::mayores);
    OpenModeSelection(h);
    CentreCard(h, "Carta sexuales");
    h.Tap("Carta sexuales");
    h.AdvanceGame(1);
    EXPECT_TRUE(h.SaveScreenshot("access-adults-" + tag + ".png"));
  }
  BottleGame::Setup s{{"Ana", "Luis", "Eva"}, mode::Divertido};
  s.language = c.locale;
  BottleGame g(s);
  // The fixture has already started a game without the look, so the key is set now and the scene
  // loaded again to take it up.
  g.h.Prefs().SetInt(c.key, 1);
  g.h.Load(scene::Game);
  g.h.Frame();
  g.SpinToChoice();
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("access-choice-" + tag + ".png"));
  g.Dare();
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("access-dare-" + tag + ".png"));
}

// GoogleTest allows only letters, digits and underscores in these names, hence "contrast_es_ES"
// here, while the file names use a hyphen.
INSTANTIATE_TEST_SUITE_P(Looks, AccessLook,
                         ::testing::Values(LookCase{"contrast", "altoContraste", "es_ES"},
                                           LookCase{"contrast", "altoContraste", "de_DE"},
                                           LookCase{"larger", "letraGrande", "es_ES"},
                                           LookCase{"larger", "letraGrande", "de_DE"}),
                         [](const auto& info) { return std::string(info.param.look) + "_" + std::string(info.param.locale); });
