/*
 * Exercises the roster editor through its field, its controls and its rows, and compares the grid
 * with the numbered keys in the store. A name keeps its slot for as long as it stays, and the slot
 * alone decides its cell, so deletions leave gaps in both. The highest slot used and the number of
 * players are stored separately, and the counter, the hint and the controls go by the number of
 * players. Some tests put names in the store before Open, others type them as a player would.
 */
#include <gtest/gtest.h>

#include "engine/ui/Animation.h"
#include "tests/players/RosterFixture.h"

namespace {

std::vector<std::string> Names(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back("P" + std::to_string(i));
  return out;
}

}  // namespace

TEST(Roster, ThreeNamesFillTheFirstRowOfTheGridAndTheCounter) {
  RosterFixture r;
  r.Open();
  for (const char* name : {"Ana", "Luis", "Eva"}) r.Add(name);
  EXPECT_EQ(r.Int(keys::playerb), 3);
  EXPECT_EQ(r.Int(keys::playercount), 3);
  EXPECT_EQ(r.Counter(), "3/15");
  EXPECT_TRUE(r.Usable("Añadir Jugador"));
  EXPECT_TRUE(r.Usable("Jugar Jugadores"));
  EXPECT_FALSE(r.h.Visible("txtNullname"));
  EXPECT_EQ(r.h.Prefs().GetString("j2"), "Luis");
  ASSERT_TRUE(r.Row(2, 0));
  EXPECT_EQ(r.Row(2, 0)->nameStri, "Eva");
  // Slots count from 1 and cells from 0, three to a row: slot 3 has index 2, which is column 2 of
  // row 0.
  EXPECT_EQ(r.Row(2, 0)->slotKey, "j3");
  EXPECT_EQ(r.Row(1, 0)->nameUI->text, "Luis");
  EXPECT_EQ(r.h.Get<engine::InputField>("inputPlayers")->text, "") << "the field is cleared for the next name";
}

TEST(Roster, ADeletedPlayerLeavesAFreeSlotAndAnEmptyCell) {
  RosterFixture r;
  r.Open();
  for (const char* name : {"Ana", "Luis", "Eva"}) r.Add(name);
  ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(1, 0), "Eliminar Jugador"));
  r.Add("Pio");
  // The freed slot 2 is not used again. Pio gets slot 4, whose index 3 falls in column 0 of row 1.
  EXPECT_EQ(r.h.Prefs().GetString("j4"), "Pio");
  EXPECT_EQ(r.h.Prefs().GetString("j2"), "");
  // playerb still covers the freed slot, while playercount holds the players left: 4 and 3.
  EXPECT_EQ(r.Int(keys::playerb), 4);
  EXPECT_EQ(r.Int(keys::playercount), 3);
  EXPECT_EQ(r.Counter(), "3/15");
  EXPECT_EQ(r.Row(1, 0), nullptr) << "Luis's cell stays empty";
  ASSERT_TRUE(r.Row(0, 1));
  EXPECT_EQ(r.Row(0, 1)->nameStri, "Pio");
  EXPECT_EQ(r.Row(2, 0)->nameStri, "Eva") << "the others keep their cells";
}

TEST(Roster, TheStoredRosterIsShownByItsSlotsWhenTheEditorOpens) {
  RosterFixture r;
  auto& p = r.h.Prefs();
  // Slot 2 has no key and slot 4 holds an empty text. Both are free, so two of the four slots hold
  // players.
  p.SetString("j1", "Ana");
  p.SetString("j3", "Eva");
  p.SetString("j4", "");
  p.SetInt(keys::playerb, 4);
  p.SetInt(keys::playercount, 5);  // out of step, as after a crash
  r.Open();
  EXPECT_EQ(r.Row(0, 0)->nameStri, "Ana");
  EXPECT_EQ(r.Row(1, 0), nullptr);
  EXPECT_EQ(r.Row(2, 0)->nameStri, "Eva");
  EXPECT_EQ(r.Row(0, 1), nullptr) << "an empty text is a free slot";
  EXPECT_EQ(r.Counter(), "2/15") << "the scene shows the names the store holds from the start";
  // The two steps end 0.1 seconds before and after the first refresh. The label is right from the
  // start, but the stored count is corrected only by the refresh.
  r.h.AdvanceGame(playersBottle::kFirstRefresh - 0.1);
  EXPECT_EQ(r.Int(keys::playercount), 5) << "the recount comes with the first refresh";
  r.h.AdvanceGame(0.2);
  EXPECT_EQ(r.Int(keys::playercount), 2);
}

// players in the store, add control usable, play control usable, empty-roster hint shown, counter
struct ControlsCase {
  int players;
  bool add, play, hint;
  const char* counter;
};

class RosterControls : public ::testing::TestWithParam<ControlsCase> {};

TEST_P(RosterControls, FollowTheNumberOfPlayers) {
  const ControlsCase& c = GetParam();
  RosterFixture r({Names(c.players)});
  r.Open();
  r.h.AdvanceGame(playersBottle::kFirstRefresh + 0.1);
  EXPECT_EQ(r.Usable("Añadir Jugador"), c.add);
  EXPECT_EQ(r.Usable("Jugar Jugadores"), c.play);
  EXPECT_EQ(r.h.Visible("txtNullname"), c.hint);
  EXPECT_EQ(r.Counter(), c.counter);
}

// The cases sit where a control changes: an empty roster may play without names, one player may
// not play, two may, and the fifteenth closes the add control.
INSTANTIATE_TEST_SUITE_P(Counts, RosterControls,
                         ::testing::Values(ControlsCase{0, true, true, true, "0/15"},
                                           ControlsCase{1, true, false, false, "1/15"},
                                           ControlsCase{2, true, true, false, "2/15"},
                                           ControlsCase{14, true, true, false, "14/15"},
                                           ControlsCase{15, false, true, false, "15/15"}));

TEST(Roster, AnEmptyOrBlankNameChangesNothing) {
  RosterFixture r;
  r.Open();
  // Spaces alone count as no name, although spaces around a name are kept when it is stored.
  for (const char* typed : {"", "   "}) {
    r.Add(typed);
    EXPECT_EQ(r.Int(keys::playerb), 0) << "\"" << typed << "\"";
    EXPECT_FALSE(r.Editor().addTexAni->IsPlaying()) << "no animation for \"" << typed << "\"";
  }
  EXPECT_EQ(r.Row(0, 0), nullptr);
  EXPECT_TRUE(r.h.Visible("txtNullname"));
  r.Add("Ana");
  EXPECT_TRUE(r.Editor().addTexAni->IsPlaying()) << "a name that was added plays the animation";
}

TEST(Roster, NamesAreStoredAsTypedUpToTwentyCharactersAndEnterAddsThem) {
  RosterFixture r;
  r.Open();
  r.Add(" Ana ");
  EXPECT_EQ(r.h.Prefs().GetString("j1"), " Ana ");
  r.Add("Ana");
  EXPECT_EQ(r.h.Prefs().GetString("j2"), "Ana") << "no duplicate check";
  r.h.Tap("inputPlayers");
  r.h.Type("Maximiliano Alejandro de la Cruz");
  // The typed text has 32 characters and the field keeps the first 20, so the stored name ends
  // inside the second word.
  r.h.Press(engine::EditKey::Enter);
  EXPECT_EQ(r.h.Prefs().GetString("j3"), "Maximiliano Alejandr");
  EXPECT_EQ(r.Counter(), "3/15");
}

TEST(Roster, TheSixteenthNameIsRefusedEvenBeforeTheFirstRefresh) {
  RosterFixture r({Names(15)});
  r.Open();
  EXPECT_FALSE(r.Usable("Añadir Jugador")) << "the scene starts with the store's state";
  // The add control is disabled, so a tap would prove nothing about the method. Setting the text
  // and calling it directly shows that it checks the limit itself.
  r.h.Get<engine::InputField>("inputPlayers")->SetText("Sol");
  r.Editor().AñadirPLayersBotella();
  EXPECT_EQ(r.Int(keys::playerb), 15);
  EXPECT_EQ(r.Int(keys::playercount), 15);
  EXPECT_EQ(r.Counter(), "15/15");
}

// With one player on the list the hint asks for one more, in every language.
TEST(RosterHint, WithOnePlayerItAsksForOneMore) {
  for (auto [lang, hint] : {std::pair{"de_DE", "Füge noch mindestens einen Spieler hinzu"},
                            std::pair{"en_US", "Add at least one more player"}}) {
    RosterFixture f({{}, lang});
    f.Open();
    f.Add("Ana");
    EXPECT_EQ(f.Editor().playHint->text, hint) << lang;
  }
}

// A name longer than the field holds is not cut silently: the count shows the limit and the field shakes.
TEST(RosterNameField, ShowsItsLimitWhileTyping) {
  RosterFixture f;
  f.Open();
  f.h.Tap("inputPlayers");
  f.h.Type("Maximiliana");
  EXPECT_EQ(f.h.Text("Largo Nombre"), "11/20");
  auto* shake = f.h.Get<engine::Animation>("inputPlayers");
  EXPECT_FALSE(shake->IsPlaying());
  // Eleven characters are in the field and twenty more are typed, so nine still fit. The last of
  // them is Á, which counts as one character although UTF-8 stores it in two bytes.
  f.h.Type(" de los Ángeles Ruiz");
  EXPECT_EQ(f.Editor().inputPlayers->text, "Maximiliana de los Á");
  EXPECT_EQ(f.h.Text("Largo Nombre"), "20/20");
  EXPECT_TRUE(shake->IsPlaying());
  f.h.AdvanceGame(2);
  EXPECT_TRUE(f.h.SaveScreenshot("roster-name-limit.png"));
}
