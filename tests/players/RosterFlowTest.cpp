/*
 * Follows named play from the tap that asks for it to the game that seats the players. The count
 * cases open the roster alone and watch a callback, while the flow tests load the real menu and go
 * through deck sheet, roster and launch. The steps hand over through the store: the roster's
 * names, conName and Modo are written before the game scene loads. Launches and panels need game
 * time, so the order of taps and AdvanceGame calls matters.
 */
#include <gtest/gtest.h>

#include "bottle/GetbotteP.h"
#include "engine/ui/ScrollView.h"
#include "game-state/Modes.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/players/RosterFixture.h"

namespace {

// The menu with the real game scene behind it, on a store whose language question and adults' question
// were answered.
void LoadRealMenu(Harness& h) {
  h.Prefs().SetInt(keys::IdiomaIni, 1);
  h.Prefs().SetInt(keys::mayores, 1);
  h.Load(scene::Menu);
  h.Frame();
}

// The menu must be loaded first. A failed assert in here leaves only this helper, and the calling
// test goes on.
void OpenSheet(Harness& h, const char* card) {
  OpenModeSelection(h);
  CentreCard(h, card);
  ASSERT_TRUE(h.Tap(card));
  h.AdvanceGame(1);
}

// Confirms with Enter, where RosterFixture::Add taps the add control, so the flow tests cover the
// keyboard's way of adding.
void TypeName(Harness& h, const std::string& name) {
  h.Tap("inputPlayers");
  h.Type(name);
  h.Press(engine::EditKey::Enter);
}

}  // namespace

// players in the roster, play control usable, "conName" after its tap
struct PlayCase {
  int players;
  bool usable;
  int conName;
};

class RosterPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(RosterPlay, ThePlayControlWritesNamedPlayOnlyForARosterWithNames) {
  const PlayCase& c = GetParam();
  RosterFixture r;
  for (int i = 0; i < c.players; ++i) engine::NumberedList(r.h.Prefs(), keys::Roster).Add("P" + std::to_string(i));
  // Play writes 0 or 1, so a 7 read afterwards proves that nothing was written, as expected with
  // one player.
  r.h.Prefs().SetInt(keys::conName, 7);
  r.Open();
  // The control is tried only after the panel's first refresh has had time to run.
  r.h.AdvanceGame(playersBottle::kFirstRefresh + 0.1);
  EXPECT_EQ(r.h.Tap("Jugar Jugadores"), c.usable);
  EXPECT_EQ(r.Int(keys::conName), c.conName);
  EXPECT_EQ(r.played, c.usable ? 1 : 0);
  EXPECT_EQ(r.h.Visible(kRosterPanel), !c.usable) << "playing closes the roster";
}

// One player is the only count here that blocks: nobody at all plays without names, two are enough
// for named play, and fifteen still play.
INSTANTIATE_TEST_SUITE_P(Counts, RosterPlay,
                         ::testing::Values(PlayCase{0, true, 0}, PlayCase{1, false, 7}, PlayCase{2, true, 1},
                                           PlayCase{15, true, 1}));

TEST(RosterFlow, PlayingWithNamesOnAnEmptyRosterSeatsThePlayersTypedInTheRoster) {
  Harness h;
  LoadRealMenu(h);
  OpenSheet(h, "Carta caliente");
  ASSERT_TRUE(h.Tap("Jugar Con Nombres"));
  // Three seconds are well over the 1.1 a launch gets below, so still being in the menu means that
  // none was started.
  h.AdvanceGame(3);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  EXPECT_TRUE(h.Visible(kRosterPanel));
  EXPECT_FALSE(h.Visible("Lanzamiento"));
  EXPECT_TRUE(h.Visible("Jugar Jugadores"));
  EXPECT_FALSE(h.Visible("Listo Jugadores"));
  for (const char* name : {"Ana", "Luis", "Eva"}) TypeName(h, name);
  ASSERT_TRUE(h.Tap("Jugar Jugadores"));
  EXPECT_EQ(h.Prefs().GetInt(keys::conName), 1);
  EXPECT_FALSE(h.Visible(kRosterPanel));
  EXPECT_TRUE(h.Visible("Lanzamiento"));
  h.AdvanceGame(1.1);
  ASSERT_EQ(h.SceneIndex(), scene::Game);
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), mode::Caliente) << "the deck chosen in the sheet";
  // One frame runs in the new scene before its player count is read.
  h.Frame();
  EXPECT_EQ(h.Get<GetbotteP>("Obj sprite contenedor")->numplayer, 3);
}

TEST(RosterFlow, AnEmptyRosterPlaysTheChosenDeckWithoutNames) {
  Harness h;
  LoadRealMenu(h);
  // Puts another value in the store first, so that the Divertido read at the end must come from
  // the deck chosen in the sheet.
  h.Prefs().SetInt(keys::Modo, -1);
  OpenSheet(h, "Carta divertido");
  ASSERT_TRUE(h.Tap("Jugar Con Nombres"));
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Tap("Jugar Jugadores"));
  EXPECT_EQ(h.Prefs().GetInt(keys::conName), 0);
  // The launch runs through two delays, one after the other; the extra 0.1 takes it just past
  // both.
  h.AdvanceGame(FuncioButt::kDeckLead + FuncioButt::kLoadDelay + 0.1);
  ASSERT_EQ(h.SceneIndex(), scene::Game);
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), mode::Divertido);
  h.Frame();
  EXPECT_EQ(h.Get<GetbotteP>("Obj sprite contenedor")->numplayer, 0);
}

TEST(RosterFlow, WithTwoPlayersNamedPlayStartsAtOnceAndClosingTheRosterStartsNothing) {
  Harness h;
  engine::NumberedList(h.Prefs(), keys::Roster).Add("Ana");
  LoadRealMenu(h);
  OpenSheet(h, "Carta caliente");
  ASSERT_TRUE(h.Tap("Jugar Con Nombres"));
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Visible(kRosterPanel)) << "one player is not enough";
  EXPECT_FALSE(h.Tap("Jugar Jugadores"));
  ASSERT_TRUE(h.Tap("Cerrar Jugadores"));
  // Twelve seconds would let any start still waiting go off, so closing the roster must have
  // dropped it.
  h.AdvanceGame(12);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  EXPECT_FALSE(h.Visible(kRosterPanel));
  EXPECT_TRUE(h.Visible("Hoja Mazo")) << "back on the deck's sheet";

  // The second name goes straight to the store while the roster is closed. The next tap has to
  // count the names anew, and then launches without showing the roster.
  engine::NumberedList(h.Prefs(), keys::Roster).Add("Luis");
  ASSERT_TRUE(h.Tap("Jugar Con Nombres"));
  EXPECT_FALSE(h.Visible(kRosterPanel));
  EXPECT_TRUE(h.Visible("Lanzamiento"));
  h.AdvanceGame(1.1);
  EXPECT_EQ(h.SceneIndex(), scene::Game);
  EXPECT_EQ(h.Prefs().GetInt(keys::conName), 1);
}

TEST(RosterFlow, FromItsMenuEntryTheRosterIsAnEditorWithADoneControl) {
  Harness h;
  LoadRealMenu(h);
  ASSERT_EQ(Caption(h, "Acceso roster"), "Players");
  ASSERT_TRUE(h.Tap("Acceso roster"));
  h.Frame();
  EXPECT_TRUE(h.Visible(kRosterPanel));
  EXPECT_FALSE(h.Visible("Jugar Jugadores")) << "no game waits for it";
  EXPECT_TRUE(h.Visible("Listo Jugadores"));
  TypeName(h, "Ana");
  ASSERT_TRUE(h.Tap("Listo Jugadores"));
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible(kRosterPanel));
  EXPECT_EQ(h.Prefs().GetString("j1"), "Ana");
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
}

// A full roster scrolls with the mouse wheel over its rows, down and back up.
TEST(RosterFlow, TheWheelScrollsAFullRoster) {
  std::vector<std::string> names;
  for (int i = 1; i <= 15; ++i) names.push_back("Player " + std::to_string(i));
  RosterFixture r({names});
  r.OpenFromEntry();
  r.Pass(playersBottle::kFirstRefresh + 0.5);
  engine::ScrollView& view = *r.Editor().scroll;
  ASSERT_GT(view.Range(), 0) << "fifteen rows need scrolling";
  engine::Vec2 c[4];
  view.GetObject().WorldCorners(c);
  // Corners 0 and 2 lie opposite each other, so halfway between them is the centre of the view,
  // over the rows.
  engine::Vec2 over = (c[0] + c[2]) / 2;
  r.h.Wheel(over, -2);
  EXPECT_GT(view.Value(), 0) << "towards the user shows the rows below";
  // Ten steps back are more than the two steps down, so the value has to stop at 0 and not go
  // below it.
  r.h.Wheel(over, 10);
  EXPECT_EQ(view.Value(), 0) << "and away from the user the first rows again";
}
