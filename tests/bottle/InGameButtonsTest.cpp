/*
 * Works the controls of a running bottle game and checks what they change: the mode and the
 * restart, the mix icon, the variant panels, the drink counter, the repeat buttons, the message
 * panel and the question before leaving. Several effects come after a delay in game time, so the
 * tests advance the clock to either side of it. Components are looked up by name in the loaded
 * scene, then tapped or called directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "bottle/DataPlayer.h"
#include "bottle/DrinkCode.h"
#include "bottle/FbuttonGame.h"
#include "bottle/MixData.h"
#include "bottle/cardMode.h"
#include "engine/ui/Image.h"
#include "tests/bottle/BottleFixture.h"

TEST(ModeButtons, StoreTheModeAndRestartTheGameNineGameSecondsLater) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  // One scored turn comes first, or the zero count and zero points after the restart would prove
  // nothing.
  g.Turn(true, true);
  ASSERT_EQ(g.Bottle().RondasCount, 1);
  g.h.Tap("Button Barajas");
  EXPECT_TRUE(g.h.Tap("Modo picantes"));
  EXPECT_EQ(g.h.Prefs().GetInt(keys::Modo), mode::Picantes);
  // Kept only to compare addresses; it must not be used to reach the scene after the restart.
  engine::Scene* before = &g.h.Scene();
  // The restart is due 9 game seconds after the press, and the game clock runs at four times real
  // time: 9 / 4 = 2.25 real seconds. The checks at 8.9 and at 8.9 + 0.2 = 9.1 stand on either side
  // of it.
  g.h.AdvanceGame(8.9);
  EXPECT_EQ(&g.h.Scene(), before) << "the old game runs on meanwhile";
  g.h.AdvanceGame(0.2);
  EXPECT_NE(&g.h.Scene(), before) << "2.25 real seconds later the game starts again";
  g.h.Frame();
  // Bottle, Seating and Bank look their objects up at each call, so here they reach those of the
  // new scene.
  EXPECT_EQ(g.Bottle().RondasCount, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Seating().Seat(i)->puntos, 0);
  EXPECT_EQ(g.Bank().modoGame, mode::Picantes);
}

TEST(ModeButtons, TheLastPressWins) {
  BottleGame g;
  auto& fb = *g.h.Get<FbuttonGame>("Botones Juego");
  fb.ModoCaliente();
  g.h.AdvanceGame(4);
  // Counted from the first press, the two restarts would fall at 9 and at 4 + 9 = 13 game seconds.
  // The wait ends at 14, past both, and the later mode has to stand.
  fb.ModoMix();
  g.h.AdvanceGame(10);
  g.h.Frame();
  EXPECT_EQ(g.Bank().modoGame, mode::Mix);
}

TEST(MixIcon, ShowsTheFamilyOfTheLastMixDraw) {
  BottleGame g({{}, mode::Mix});
  g.h.AdvanceGame(3.1);
  auto& mix = *g.h.Get<MixData>("Icono Mix");
  // The scripted number must be in place before GenerarRetos draws the family. ChangeIcoMix then
  // shows the picture with that same index, 4.
  g.h.Rand().Script({4});  // the crazy family
  g.Bank().GenerarRetos();
  mix.ChangeIcoMix();
  // The picture changes late: not yet at 0.4 game seconds, but done at 0.4 + 0.2 = 0.6.
  g.h.AdvanceGame(0.4);
  EXPECT_NE(mix.getImage->sprite, mix.imagenes[4]);
  g.h.AdvanceGame(0.2);
  EXPECT_EQ(mix.getImage->sprite, mix.imagenes[4]);
}

TEST(MixIcon, HidesOutsideTheMixDeck) {
  BottleGame g({{}, mode::Divertido});
  auto& mix = *g.h.Find("Icono Mix");
  // Switched on by hand, so that there is something to hide.
  mix.SetActive(true);
  g.h.Frame();
  mix.Get<MixData>()->ChangeIcoMix();
  g.h.AdvanceGame(0.6);
  EXPECT_FALSE(mix.ActiveSelf());
  BottleGame strange({{}, 9});
  auto& icon = *strange.h.Find("Icono Mix");
  icon.SetActive(true);
  strange.h.Frame();
  icon.Get<MixData>()->ChangeIcoMix();
  strange.h.AdvanceGame(0.6);
  EXPECT_FALSE(icon.ActiveSelf());
}

TEST(Variants, TheCardFlagHidesTheBottleControls) {
  Harness h;
  h.Prefs().SetInt(keys::card, 1);
  h.Load(scene::Game);
  h.Frame();
  EXPECT_FALSE(h.Visible("Panel Inicio Botella"));
  EXPECT_FALSE(h.Visible("Button Girar"));
  EXPECT_TRUE(h.Visible("Panel Bebida"));
}

TEST(Variants, ThePanelFollowsTheDecisionTable) {
  struct Case {
    int conName, card, botella, beber;
    const char* shown;  // nullptr: none
  };
  // With names and the bottle, beber 1 and 0 each have a panel and 2 has none. The card row gets
  // its own panel, and the two rows without names get nothing.
  const Case cases[] = {{1, 0, 1, 1, "beber"}, {1, 0, 1, 0, "nobeber"}, {1, 0, 1, 2, nullptr},
                        {1, 1, 0, 1, "carta"},  {0, 1, 1, 1, nullptr},  {0, 0, 0, 0, nullptr}};
  for (const Case& c : cases) {
    Harness h;
    h.Load(scene::Game);
    auto& variants = *h.Get<cardMode>("Variantes");
    engine::Object& root = h.Scene().Root();
    // Plain objects take the place of the three panels. They hang under the root, where Find
    // reaches them by name, and start hidden, so one that is on afterwards was shown by ChekTuto.
    variants.botellaBeber = &root.AddChild("beber");
    variants.botellaNoBeber = &root.AddChild("nobeber");
    variants.cartaBeber = &root.AddChild("carta");
    for (auto* o : {variants.botellaBeber, variants.botellaNoBeber, variants.cartaBeber}) o->SetActive(false);
    h.Prefs().SetInt(keys::conName, c.conName);
    h.Prefs().SetInt(keys::card, c.card);
    h.Prefs().SetInt(keys::botella, c.botella);
    h.Prefs().SetInt(keys::beber, c.beber);
    variants.ChekTuto();
    // c.shown is tested first because a std::string must not be built from a null pointer. A null
    // expects all three to stay hidden.
    for (const char* name : {"beber", "nobeber", "carta"})
      EXPECT_EQ(h.Find(name)->ActiveSelf(), c.shown && std::string(c.shown) == name) << name;
  }
}

TEST(DrinkCounter, OnlyShowsOneToFive) {
  BottleGame g({{}, mode::Locos});
  auto& drinks = *g.h.Get<DrinkCode>("Tragos");
  std::set<std::string> seen;
  // If the rolls are even, the chance that 300 of them miss one of the five numbers is about 5 *
  // 0.8^300, practically zero.
  for (int i = 0; i < 300; ++i) {
    drinks.RandonNumDrink();
    seen.insert(drinks.numero->text);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_TRUE(g.h.Tap("Tragos")) << "a tap rolls again";
}

TEST(RepeatButtons, ShowOnlyWithVoiceInTheVoicedLanguages) {
  // Each hidden case lacks one condition: en_US has the voice off, while de_DE has it on but is
  // not a voiced language.
  for (auto [locale, voice, shown] : {std::tuple{"es_ES", 1, true}, std::tuple{"pt_PT", 1, true},
                                      std::tuple{"en_US", 0, false}, std::tuple{"de_DE", 1, false}}) {
    BottleGame::Setup s{{}, 1, 10, 1, voice};
    s.language = locale;
    BottleGame g(s);
    EXPECT_EQ(g.h.Find("repeVozV")->ActiveSelf(), shown) << locale;
    EXPECT_EQ(g.h.Find("repeVozR")->ActiveSelf(), shown) << locale;
  }
}

TEST(MessagePanel, ShowsAgainAtEveryRandomChoice) {
  BottleGame g({{}, 1});
  auto& fb = *g.h.Get<FbuttonGame>("Botones Juego");
  // The second pass proves that the panel opens again after closing by itself.
  for (int i = 0; i < 2; ++i) {
    fb.PanelMesse();
    EXPECT_TRUE(g.h.Visible("Panel Mensaje")) << "showing " << i + 1;
    g.h.AdvanceGame(4.1);
    EXPECT_FALSE(g.h.Visible("Panel Mensaje"));
  }
}

// The back key and the back arrow: a game in progress asks before it is left; one not started is left
// at once; an open panel is closed first.
TEST(LeavingTheGame, AGameInProgressAsksFirst) {
  BottleGame fresh;
  fresh.h.Back();
  EXPECT_EQ(fresh.h.SceneIndex(), scene::Menu) << "nothing to lose before the first spin";

  BottleGame g({{"Ana", "Luis", "Eva"}});
  g.Turn(true, true);
  g.h.Tap("Button Barajas");
  g.h.AdvanceGame(1);
  g.h.Back();
  EXPECT_FALSE(g.h.Visible("Panel Barajas"));
  EXPECT_FALSE(g.h.Visible("Panel Abandonar")) << "the drawer closes first";
  g.h.Back();
  EXPECT_TRUE(g.h.Visible("Panel Abandonar"));
  EXPECT_EQ(g.h.SceneIndex(), scene::Game);
  g.h.AdvanceGame(0.5);
  g.h.Back();
  g.h.AdvanceGame(1);
  EXPECT_FALSE(g.h.Visible("Panel Abandonar")) << "a second back closes the question: before, it stayed";
  EXPECT_EQ(g.h.SceneIndex(), scene::Game);
  g.h.Back();
  g.h.AdvanceGame(0.5);
  ASSERT_TRUE(g.h.Tap("Seguir Jugando"));
  g.h.AdvanceGame(1);
  EXPECT_FALSE(g.h.Visible("Panel Abandonar"));

  ASSERT_TRUE(g.h.Tap("Button Salir"));
  EXPECT_TRUE(g.h.Visible("Panel Abandonar")) << "the back arrow asks too";
  g.h.AdvanceGame(0.5);
  ASSERT_TRUE(g.h.Tap("Abandonar"));
  g.h.Frame();
  EXPECT_EQ(g.h.SceneIndex(), scene::Menu);
}

// Nameless play keeps no points: its leave question does not warn about them (before: it did).
TEST(InGameButtons, TheLeaveQuestionWarnsAboutPointsOnlyInNamedPlay) {
  for (bool named : {true, false}) {
    // An empty roster makes BottleGame write conName as 0, which is nameless play.
    BottleGame g(named ? BottleGame::Setup{{"Ana", "Luis", "Eva"}} : BottleGame::Setup{{}});
    g.Turn(true, true);
    ASSERT_TRUE(g.h.Tap("Button Salir"));
    g.h.AdvanceGame(0.5);
    EXPECT_EQ(g.h.Find("Panel Abandonar")->Find("Texto")->Get<engine::Label>()->text,
              named ? "The points of this game will be lost." : "This game ends here; you can start another any time.");
  }
}
