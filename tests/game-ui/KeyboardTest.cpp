#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"

using engine::NavKey;

namespace {

// Tab until the keyboard is on the named control; false when a whole round of the controls never meets it.
bool TabTo(Harness& h, const std::string& name) {
  // The limit ends the search when the control is missing or covered. It must stay above the
  // number of controls on a screen, or a far one would be missed.
  for (int i = 0; i < 80; ++i) {
    h.Press(NavKey::Next);
    // Focus can be null after a press, so it is tested before the name is read.
    if (h.Scene().keyFocus && h.Scene().keyFocus->name == name) return true;
  }
  return false;
}

// Gives "" when nothing has the focus, so a failure message can print it at any time.
std::string On(Harness& h) { return h.Scene().keyFocus ? h.Scene().keyFocus->name : ""; }

// The Enter key as the window reports it: an edit key for a field, and the key that uses a control.
void Enter(Harness& h) {
  // Queued before Press because the key is handled by the time Press returns; afterwards a field
  // would miss it.
  h.GetEngine().GetInput().editKeys.push_back(engine::EditKey::Enter);
  h.Press(NavKey::Activate);
}

}  // namespace

TEST(Keyboard, TabReadsTheControlsInOrderAndSkipsWhatIsCovered) {
  Harness h;
  h.Prefs().SetInt(keys::IdiomaIni, 1);
  LoadMenu(h);
  h.AdvanceGame(4);
  auto controls = engine::EventSystem::KeyboardControls(h.Scene());
  ASSERT_GE(controls.size(), 5u);
  // World y grows upwards, so reading order means falling y. The 24 units let controls in one row
  // differ a little: 100 followed by 120 passes, 100 followed by 130 does not.
  for (std::size_t i = 1; i < controls.size(); ++i)
    EXPECT_GE(controls[i - 1]->WorldPosition().y + 24, controls[i]->WorldPosition().y) << "top to bottom";
  h.Press(NavKey::Next);
  EXPECT_EQ(h.Scene().keyFocus, controls.front());
  h.Press(NavKey::Previous);
  EXPECT_EQ(h.Scene().keyFocus, controls.back()) << "round the end";
  h.Find("Panel Settings")->SetActive(true);
  // The focus is dropped on the next frame, not at the moment the panel opens.
  h.Frame();
  EXPECT_EQ(h.Scene().keyFocus, nullptr) << "the control went under the panel";
  for (engine::Object* c : engine::EventSystem::KeyboardControls(h.Scene())) {
    bool inside = false;
    // Climbs from the control to the root, since it may lie several levels below the panel.
    for (engine::Object* o = c; o; o = o->Parent()) inside = inside || o->name == "Panel Settings";
    EXPECT_TRUE(inside) << c->name << " lies under the open panel";
  }
  ASSERT_TRUE(TabTo(h, "masbt"));
  // Read before the key press, so the check holds whatever the starting number of rounds is.
  int rounds = h.Prefs().GetInt(keys::Rondasf);
  h.Press(NavKey::Activate);
  EXPECT_EQ(h.Prefs().GetInt(keys::Rondasf), rounds + 1) << "Enter uses the control";
  h.Back();
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Panel Settings")) << "Escape is back";
}

TEST(Keyboard, AWholeNamedGameWithTheKeyboardAlone) {
  Harness h(Lang("en_US"));
  h.Prefs().SetInt(keys::ReglaCon, 2);  // the rules were read before
  h.Load(scene::Menu);
  h.Frame();
  // No language has been chosen in this store, so the question comes before the menu can be used.
  ASSERT_TRUE(TabTo(h, "Ingles")) << "the first start's language question";
  Enter(h);
  h.Frame();
  ASSERT_TRUE(TabTo(h, "Boton Jugar"));
  Enter(h);
  h.AdvanceGame(2.5);
  ASSERT_TRUE(TabTo(h, "Carta divertido"));
  Enter(h);
  h.AdvanceGame(1);
  ASSERT_TRUE(TabTo(h, "Jugar Con Nombres"));
  Enter(h);
  h.AdvanceGame(2);
  ASSERT_TRUE(TabTo(h, "inputPlayers"));
  // The field is reached by Tab once, before the loop. Adding a name ends the editing but leaves
  // the focus on the field, so Enter opens it again for the next name.
  for (const char* name : {"Ana", "Luis", "Eva"}) {
    Enter(h);  // into the field; Enter in it adds the name and leaves it
    h.Type(name);
    h.Press(engine::EditKey::Enter);
  }
  EXPECT_EQ(h.Text("totalPlayers"), "3/15");
  ASSERT_TRUE(TabTo(h, "Jugar Jugadores"));
  Enter(h);
  EXPECT_EQ(h.Prefs().GetInt(keys::conName), 1);
  // Built from the menu's own delays plus half a second, so the wait follows if those are changed.
  h.AdvanceGame(FuncioButt::kDeckLead + FuncioButt::kLoadDelay + 0.5);
  ASSERT_EQ(h.SceneIndex(), scene::Game);
  int round = 0;
  // The panel is tested before the counter is raised, so round stays at 10 when the game ends
  // after the tenth turn. If the panel never came, the loop would stop with round at 11.
  while (!h.Visible("Panel Fin Con Nombres") && ++round <= 10) {  // the first start sets ten rounds
    ASSERT_TRUE(TabTo(h, "Button Girar")) << round;
    Enter(h);
    // Long enough for a full spin and the opening of the choice.
    h.AdvanceGame(35.1);
    ASSERT_TRUE(TabTo(h, "Button Reto")) << round;
    Enter(h);
    ASSERT_TRUE(TabTo(h, "Button Cumplido")) << round << " on " << On(h);
    Enter(h);
    h.AdvanceGame(1);
  }
  EXPECT_TRUE(h.Visible("Panel Fin Con Nombres"));
  EXPECT_EQ(round, 10);
  EXPECT_TRUE(engine::Log::Contains("Termino el juego"));
}

TEST(Keyboard, ARingShowsRoundTheControlTheKeyboardIsOn) {
  Harness h(Lang("es_ES"));
  LoadMenu(h);
  h.AdvanceGame(4);
  // Found while it is still hidden: the ring exists from the start and is switched on by the first
  // key.
  engine::Object* ring = h.Find("Marco Teclado");
  ASSERT_NE(ring, nullptr);
  EXPECT_FALSE(ring->ActiveInHierarchy()) << "no ring until the keyboard is used";
  ASSERT_TRUE(TabTo(h, "Boton Jugar"));
  // One more frame, so that the ring has moved to the new control before it is measured.
  h.Frame();
  ASSERT_TRUE(ring->ActiveInHierarchy());
  engine::Vec2 around = ring->WorldPosition(), on = h.Find("Boton Jugar")->WorldPosition();
  EXPECT_NEAR(around.x, on.x, 1);
  EXPECT_NEAR(around.y, on.y, 1);
  EXPECT_GT(ring->Size().x, h.Find("Boton Jugar")->Size().x);
  // Later children are drawn over earlier ones, so the ring's holder must be the last child of the
  // root.
  EXPECT_EQ(h.Scene().Root().Children().back()->name, "Anillo Teclado") << "drawn over everything";
  EXPECT_TRUE(h.SaveScreenshot("keyboard-ring-menu-es.png"));
  h.Press(NavKey::Activate);
  h.AdvanceGame(2.5);
  ASSERT_TRUE(TabTo(h, "Carta caliente")) << "a card out of sight is scrolled to";
  h.AdvanceGame(2);
  EXPECT_TRUE(h.SaveScreenshot("keyboard-ring-carousel-es.png"));
}

// Once the keyboard is in use, each screen that shows puts it on its main control: Play on the title, the
// centred card in the carousel, the sheet's first way to play, the spin in the game.
TEST(Keyboard, ANewScreenPutsTheKeyboardOnItsMainControl) {
  Harness h(Lang("en_US"));
  h.Prefs().SetInt(keys::ReglaSin, 2);
  LoadMenu(h);
  h.AdvanceGame(4);
  EXPECT_EQ(On(h), "") << "no ring before the keyboard is used";
  h.Press(NavKey::Next);
  h.Press(NavKey::Previous);
  h.Frame();
  ASSERT_TRUE(TabTo(h, "Boton Jugar"));
  Enter(h);
  h.AdvanceGame(6);
  EXPECT_EQ(On(h), "Carta divertido") << "the centred deck card, not the top bar";
  Enter(h);
  h.AdvanceGame(1);
  EXPECT_EQ(On(h), "Jugar Con Nombres") << "the sheet's first way to play";

  BottleGame g({{}, mode::Divertido});
  g.h.Press(NavKey::Next);
  g.h.Scene().keyFocus = nullptr;
  g.h.Frame();
  EXPECT_EQ(On(g.h), "Button Girar");
}

// Enter uses the main control of what is shown even before the keyboard is on a control: the rules card
// that opens the first game closes with Enter alone.
TEST(Keyboard, EnterClosesTheRulesCardWithoutATab) {
  BottleGame::Setup s{{}, mode::Divertido};
  s.plant = [](engine::PreferenceStore& p) { p.SetInt(keys::ReglaSin, 0); };
  BottleGame g(s);
  g.h.AdvanceGame(2);
  ASSERT_TRUE(g.h.Visible("Reglas Sin Nombres"));
  Enter(g.h);
  g.h.AdvanceGame(2);
  EXPECT_FALSE(g.h.Visible("Reglas Sin Nombres")) << "How to play took the Enter";
  EXPECT_EQ(On(g.h), "Button Girar");
}
