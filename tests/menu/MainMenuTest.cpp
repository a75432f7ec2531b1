/*
 * Plays through the main menu by taps, direct calls and game time, and checks the preferences,
 * scene index, platform calls and log lines that result. A test sets the store and the platform
 * double first, loads the menu, acts, then advances the clock to just before and just after a
 * delay to pin it down. The mode code passes to the game through the preferences, and the game
 * scene itself is a stub, so its index alone tells that the load happened. Tables of cases cover
 * the deck cards, the voice button and the rate button.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game-state/Config.h"
#include "game-state/Modes.h"
#include "services/Inicount.h"
#include "tests/menu/MenuTestSupport.h"

using engine::Log;

namespace {
// Counts the requests made to the review service. Launches of the review flow are counted apart,
// in `reviewLaunches`, because a request can fail and launch nothing.
long Requests(Harness& h) {
  return std::count_if(h.Platform().calls.begin(), h.Platform().calls.end(),
                       [](const auto& c) { return c.service == "review-request"; });
}
}  // namespace

TEST(MainMenu, FirstStartWritesItsDefaultsOnceAndLaterStartsKeepTheSettings) {
  Harness h;
  LoadMenu(h);
  EXPECT_EQ(h.Prefs().GetInt(keys::Rondasf), 10);
  EXPECT_EQ(h.Prefs().GetInt(keys::vivrate), 1);
  EXPECT_EQ(h.Prefs().GetInt(keys::iniCount), 1);

  // Both values differ from the defaults of 10 and 1, so a second start that wrote its defaults
  // again would be noticed.
  h.Prefs().SetInt(keys::Rondasf, 15);
  h.Prefs().SetInt(keys::vivrate, 0);
  LoadMenu(h);
  EXPECT_EQ(h.Prefs().GetInt(keys::Rondasf), 15);
  EXPECT_EQ(h.Prefs().GetInt(keys::vivrate), 0);
}

TEST(MainMenu, CheckGoModoWithoutAChosenDeckDoesNothing) {
  Harness h;
  FuncioButt& menu = LoadMenu(h);
  h.Prefs().SetInt(keys::Modo, 6);
  menu.CheckGoModo();
  // Fifteen seconds outlast the longest delay before a game, eleven seconds, so a load that was
  // merely late would still be caught.
  h.AdvanceGame(15);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), 6);
}

TEST(MainMenu, JugarDivertidoStoresLocosTenSecondsLaterAndLoadsTheGameAtEleven) {
  Harness h;
  FuncioButt& menu = LoadMenu(h);
  h.Prefs().SetInt(keys::Modo, 3);
  // The order counts: this call chooses the deck, and CheckGoModo does nothing without a choice,
  // as the test above shows. Despite the method's name, the code stored in the end is mode::Locos.
  menu.JugarDivertido();
  menu.CheckGoModo();
  // Looks at 9, 10.9 and 11.1 seconds: first the old code is still stored, then the new one is
  // there with the menu still up, and last the game has loaded.
  h.AdvanceGame(9);
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), 3);
  h.AdvanceGame(1.9);
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), mode::Locos);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  h.AdvanceGame(0.2);
  EXPECT_EQ(h.SceneIndex(), scene::Game);
}

TEST(MainMenu, JugarCalienteStoresAtOnceAndLoadsTheGameOneSecondLater) {
  Harness h;
  FuncioButt& menu = LoadMenu(h);
  menu.JugarCaliente();
  menu.CheckGoModo();
  // Read before any time has passed: this deck does not wait ten seconds to store its code. The
  // checks at 0.9 and 1.1 seconds then bracket the load.
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), mode::Caliente);
  h.AdvanceGame(0.9);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  h.AdvanceGame(0.2);
  EXPECT_EQ(h.SceneIndex(), scene::Game);
}

TEST(MainMenu, QuickPlayOpensTheFunDeckWithoutNamesAfterElevenSeconds) {
  Harness h;
  LoadMenu(h);
  // Starts at 1, so that the 0 read after the tap must have been written by quick play.
  h.Prefs().SetInt(keys::conName, 1);
  ASSERT_TRUE(h.Tap("Juego Rapido"));
  EXPECT_TRUE(h.Visible("Lanzamiento")) << "the get-ready screen covers the menu meanwhile";
  EXPECT_EQ(h.Prefs().GetInt(keys::conName), 0);
  // The mode code is in the store by 10.9 seconds while the menu is still up; 0.2 seconds more
  // crosses the eleventh second and the game loads.
  h.AdvanceGame(10.9);
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), mode::Divertido);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  h.AdvanceGame(0.2);
  EXPECT_EQ(h.SceneIndex(), scene::Game);
}

TEST(MainMenu, TheStartButtonLeavesAndTheModeSelectionShowsTwoSecondsLater) {
  Harness h;
  FuncioButt& menu = LoadMenu(h);
  EXPECT_FALSE(h.Visible("ModSelct"));
  ASSERT_TRUE(h.Tap("Boton Jugar"));
  // "Salida False" is the whole name of an animator parameter, not a value: it is true here, while
  // the button is in its leaving state "Salida".
  EXPECT_TRUE(menu.BtIni->GetBool("Salida False"));
  EXPECT_EQ(menu.BtIni->CurrentState(), "Salida");
  h.AdvanceGame(1.9);
  EXPECT_FALSE(h.Visible("ModSelct"));
  h.AdvanceGame(0.2);
  EXPECT_TRUE(h.Visible("ModSelct"));
  EXPECT_FALSE(h.Tap("Juego Rapido")) << "the carousel lies over the title's buttons once they have left";
}

// card tapped, play with names?, mode code stored, game seconds until scene 2
struct CardCase {
  const char* card;
  bool withNames;
  int modeCode;
  double seconds;
};

class CardWiring : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardWiring, TheTappedCardPlaysTheDeckItShows) {
  const CardCase& c = GetParam();
  Harness h;
  LoadMenu(h);
  h.Prefs().SetInt(keys::Modo, -1);
  // Set to the opposite of what the case expects. With names wanted it starts at 0 and must end at
  // 1, so a button that wrote nothing would fail the check below.
  h.Prefs().SetInt(keys::conName, c.withNames ? 0 : 1);
  // Two players are seated already: with fewer, playing with names opens the roster first.
  for (const char* name : {"Ana", "Luis"}) engine::NumberedList(h.Prefs(), keys::Roster).Add(name);
  // The own deck holds two truths and two dares: with fewer, playing it opens its editor first.
  for (const char* text : {"a", "b"}) {
    engine::NumberedList(h.Prefs(), keys::OwnTruths).Add(text);
    engine::NumberedList(h.Prefs(), keys::OwnDares).Add(text);
  }
  OpenModeSelection(h);
  CentreCard(h, c.card);
  ASSERT_TRUE(h.Tap(c.card));
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Tap(c.withNames ? "Jugar Con Nombres" : "Jugar Sin Nombres"));
  EXPECT_EQ(h.Prefs().GetInt(keys::conName), c.withNames ? 1 : 0);
  // The case's seconds count from the choice about names: 11 is checked at 10.9 and 11.1, and 1 at
  // 0.9 and 1.1.
  h.AdvanceGame(c.seconds - 0.1);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  h.AdvanceGame(0.2);
  EXPECT_EQ(h.SceneIndex(), scene::Game);
  // Read only after the game has loaded, because a slow deck may store its code as late as ten
  // seconds after the choice.
  EXPECT_EQ(h.Prefs().GetInt(keys::Modo), c.modeCode);
}

// Each card runs with one of the two name settings, not both. Caliente, sexuales and anadir start
// after one second, the other six after eleven. A new deck needs a row here with its own delay.
INSTANTIATE_TEST_SUITE_P(Cards, CardWiring,
                         ::testing::Values(CardCase{"Carta divertido", false, mode::Divertido, 11},
                                           CardCase{"Carta locos", true, mode::Locos, 11},
                                           CardCase{"Carta atrevido", false, mode::Atrevido, 11},
                                           CardCase{"Carta suaves", true, mode::Suaves, 11},
                                           CardCase{"Carta picantes", false, mode::Picantes, 11},
                                           CardCase{"Carta caliente", true, mode::Caliente, 1},
                                           CardCase{"Carta sexuales", false, mode::Sexuales, 1},
                                           CardCase{"Carta mix", false, mode::Mix, 11},
                                           CardCase{"Carta anadir", true, mode::Anadir, 1}));

TEST(MainMenu, ADeckSheetClosesWithItsCancelStateAndLeavesTheDeckUnchosen) {
  Harness h;
  FuncioButt& menu = LoadMenu(h);
  OpenModeSelection(h);
  CentreCard(h, "Carta divertido");
  ASSERT_TRUE(h.Tap("Carta divertido"));
  EXPECT_EQ(menu.ModosAni->CurrentState(), "selec_Divertido");
  // The whole list is compared, so the tap on the card must have caused exactly one vibration and
  // the start button before it none.
  EXPECT_EQ(h.Platform().vibrations, std::vector<std::int64_t>{50}) << "a tap on a card buzzes";
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Tap("Cerrar Hoja"));
  // The closing state carries the opening state's name with "_Cancel" added, so the two have to be
  // renamed together.
  EXPECT_EQ(menu.ModosAni->CurrentState(), "selec_Divertido_Cancel");
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Hoja Mazo"));
  // With this empty the menu is back to having no deck chosen, and closing the sheet leaves
  // nothing behind for a later start to pick up.
  EXPECT_TRUE(menu.modoSet.empty());
}

// The first-start marker is written when the menu starts, not when the carousel is first shown: a player
// who switches the music off and quits before pressing Play finds it off at the next start.
TEST(MainMenu, TheSoundChoiceOfAFirstStartSurvivesARestartWithoutPlay) {
  Harness h;
  LoadMenu(h);
  h.Frame();
  // The marker has to be 1 already at this point, with Play untouched: it keeps the next load from
  // writing the sound default over the player's choice.
  EXPECT_EQ(h.Prefs().GetInt(keys::Inicio), 1);
  EXPECT_EQ(h.Prefs().GetInt(keys::SoundStado), 1) << "the first start still writes the sound default";
  h.Prefs().SetInt(keys::SoundStado, 0);
  // A second load on the same store stands for the restart.
  LoadMenu(h);
  h.Frame();
  EXPECT_EQ(h.Prefs().GetInt(keys::SoundStado), 0);
}

TEST(MainMenu, TheCarouselPlaysItsIntroductionOnTheFirstStartOnly) {
  Harness h;
  LoadMenu(h);
  OpenModeSelection(h);
  // OpenModeSelection stops 2.5 seconds after the tap, about half a second after the selection
  // shows, so the introduction is caught while it runs. A longer wait there could miss it.
  EXPECT_TRUE(h.Get<engine::Animation>("Carrusel")->IsPlaying());
  // The key reads 1 on both visits by the time the carousel opens, so its value at that moment
  // cannot be what decides whether the introduction plays.
  EXPECT_EQ(h.Prefs().GetInt(keys::Inicio), 1);

  LoadMenu(h);
  OpenModeSelection(h);
  EXPECT_FALSE(h.Get<engine::Animation>("Carrusel")->IsPlaying());
}

TEST(MainMenu, TheVoiceButtonTogglesTheVoiceAndItsPicture) {
  Harness h;
  FuncioButt& menu = LoadMenu(h);
  // The same image is read after each tap, so the button has to change its sprite in place.
  auto* picture = h.Find("Boton Voz")->GetInChildren<engine::Image>();
  // The names do not tell which is which: imagenPresionada stands for voice off, imagenNormal for
  // voice on.
  EXPECT_EQ(picture->sprite, menu.imagenPresionada) << "\"habla\" reads 0 until the voice is first switched on";
  ASSERT_TRUE(h.Tap("Boton Voz"));
  EXPECT_EQ(h.Prefs().GetInt(keys::habla), 1);
  EXPECT_EQ(picture->sprite, menu.imagenNormal);
  EXPECT_TRUE(Log::Contains("Activo voz : 1"));
  ASSERT_TRUE(h.Tap("Boton Voz"));
  EXPECT_EQ(h.Prefs().GetInt(keys::habla), 0);
  EXPECT_EQ(picture->sprite, menu.imagenPresionada);
  EXPECT_TRUE(Log::Contains("Desactivo voz : 0"));
}

// device language, "habla", voice button shown
struct VoiceCase {
  const char* locale;
  int habla;
  bool shown;
};

class VoiceButton : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(VoiceButton, ShowsOnlyWhereThereIsRecordedVoice) {
  const VoiceCase& c = GetParam();
  Harness h(Lang(c.locale));
  h.Prefs().SetInt(keys::habla, c.habla);
  LoadMenu(h);
  EXPECT_EQ(h.Visible("Boton Voz"), c.shown);
  EXPECT_TRUE(Log::Contains(" Habla es : " + std::to_string(c.habla)));
}

// French runs with both values of "habla" to show that switching the voice on does not bring the
// button back. Spanish shows it even with the voice off, since the device's language decides and
// the setting does not.
INSTANTIATE_TEST_SUITE_P(Languages, VoiceButton,
                         ::testing::Values(VoiceCase{"fr_FR", 1, false}, VoiceCase{"fr_FR", 0, false},
                                           VoiceCase{"de_DE", 1, false}, VoiceCase{"nl_NL", 1, false},
                                           VoiceCase{"es_ES", 0, true}, VoiceCase{"pt_BR", 1, true},
                                           VoiceCase{"en_GB", 1, true}));

TEST(MainMenu, TheBackKeyAsksBeforeLeaving) {
  Harness h;
  LoadMenu(h);
  EXPECT_FALSE(h.Visible("Panel Salir"));
  // The question is opened three times: a second press closes it, "Quedarme" closes it, and "Salir
  // Juego" confirms it. The quit flag may rise in the last round only.
  h.Back();
  EXPECT_TRUE(h.Visible("Panel Salir"));
  h.Back();
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Panel Salir")) << "a second press closes it, as Escape closes every panel";
  EXPECT_FALSE(h.GetEngine().QuitRequested());
  h.Back();
  h.AdvanceGame(0.5);
  ASSERT_TRUE(h.Tap("Quedarme"));
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Panel Salir"));
  EXPECT_FALSE(h.GetEngine().QuitRequested());
  h.Back();
  h.AdvanceGame(0.5);
  ASSERT_TRUE(h.Tap("Salir Juego"));
  EXPECT_TRUE(h.GetEngine().QuitRequested());
}

// The carousel has a way back to the title, where quick play is: its control and the back key.
TEST(MainMenu, TheCarouselGoesBackToTheTitleAndQuickPlayIsThereAgain) {
  Harness h;
  LoadMenu(h);
  // Both rounds run in one menu without a reload, so the second also proves that Play works again
  // after a return to the title.
  for (bool byKey : {true, false}) {
    ASSERT_TRUE(h.Tap("Boton Jugar"));
    // Twelve seconds outlast the longest delay before a game, and the selection must still be
    // showing: opening it starts nothing.
    h.AdvanceGame(12);
    ASSERT_TRUE(h.Visible("ModSelct"));
    if (byKey) h.Back();
    else ASSERT_TRUE(h.Tap("Volver Inicio"));
    h.AdvanceGame(2);
    EXPECT_FALSE(h.Visible("ModSelct")) << (byKey ? "before: back asked to quit" : "before: there was no control");
    EXPECT_FALSE(h.Visible("Panel Salir"));
    EXPECT_TRUE(h.Visible("Boton Jugar"));
    h.AdvanceReal(1);
  }
  ASSERT_TRUE(h.Tap("Juego Rapido")) << "quick play is reachable again";
}

// The shake tip says what spins the bottle where it runs: a shake, or a quick drag on a desktop.
TEST(MainMenu, TheShakeTipFollowsTheMotionSensor) {
  for (bool sensor : {false, true}) {
    Harness h;
    // Set before the menu loads, because the tip is read right after the menu's first frame.
    h.Platform().Get().device->SetMotionSensor(sensor);
    LoadMenu(h);
    EXPECT_EQ(h.Text("Consejo tip.shake"), sensor ? "Shake the phone to spin the bottle"
                                                  : "Drag quickly left and right to spin the bottle")
        << "before: a shake on a desktop too";
  }
}

// Back closes the topmost open panel first; only the bare menu asks whether to quit.
TEST(MainMenu, TheBackKeyClosesTheTopmostPanelFirst) {
  Harness h;
  LoadMenu(h);
  h.Find("Panel Settings")->SetActive(true);
  h.Back();
  EXPECT_FALSE(h.Visible("Panel Settings"));
  EXPECT_FALSE(h.Visible("Panel Salir")) << "the exit question does not stack over the settings";
  h.Back();
  EXPECT_TRUE(h.Visible("Panel Salir"));
}

TEST(MainMenu, LinksOpenTheConfiguredAddresses) {
  Harness h;
  std::string policy = "https://party.example/policy";
  engine::Bytes json;
  // Names just one of the addresses, so the two game links must still come from Config's defaults:
  // a partial file does not blank what it leaves out.
  std::string text = "{\"policyPage\": \"" + policy + "\"}";
  json.assign(text.begin(), text.end());
  // Written before the menu loads, so that the configured address is there when the link is
  // tapped.
  ASSERT_TRUE(h.Platform().Get().files->WriteAll(h.DataDir() + "/config.json", json));
  LoadMenu(h);
  ASSERT_TRUE(h.Tap("Politica"));
  ASSERT_TRUE(h.Tap("Juego Uno"));
  ASSERT_TRUE(h.Tap("Juego Dos"));
  Config defaults;
  // One comparison covers order and number: the addresses follow the taps, and none is opened
  // twice.
  EXPECT_EQ(h.Platform().opened, (std::vector<std::string>{policy, defaults.otherGameOne, defaults.otherGameTwo}));
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
}

// operating system, the device has a review flow, "califi", rate button shown
struct RateCase {
  const char* os;
  bool reviewFlow;
  int califi;
  bool shown;
};

class RateButton : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateButton, ShowsOnlyWhereTheStoreReviewExistsAndTheGameIsNotRatedYet) {
  Harness h;
  h.Platform().operatingSystem = GetParam().os;
  h.Platform().reviewAvailable = GetParam().reviewFlow;
  h.Prefs().SetInt(keys::califi, GetParam().califi);
  LoadMenu(h);
  EXPECT_EQ(h.Visible("rateButton"), GetParam().shown);
}

// The two Linux rows differ in the review flow alone, which shows that the flow decides and not
// the system. The two Android rows differ in "califi" alone: once rated, the button goes.
INSTANTIATE_TEST_SUITE_P(Platforms, RateButton,
                         ::testing::Values(RateCase{"Linux", false, 0, false}, RateCase{"Linux", true, 0, true},
                                           RateCase{"Android", true, 0, true}, RateCase{"Android", true, 1, false}));

TEST(MainMenu, RatingAsksTheStoreAndRemembersItOnceTheFlowEnds) {
  Harness h;
  FuncioButt& menu = LoadMenu(h);
  ASSERT_TRUE(h.Tap("rateButton"));
  h.AdvanceGame(0.9);
  EXPECT_EQ(Requests(h), 0) << "the request waits a second";
  // By 1.2 seconds the whole chain has run: one request, one launch, the rated mark, and no review
  // info held any more.
  h.AdvanceGame(0.3);
  EXPECT_EQ(Requests(h), 1);
  EXPECT_EQ(h.Platform().reviewLaunches, 1);
  EXPECT_EQ(h.Prefs().GetInt(keys::califi), 1);
  EXPECT_FALSE(menu.m_ReviewInfo.has_value());
}

TEST(MainMenu, AFailedReviewRequestIsLoggedAndLaunchesNothing) {
  Harness h;
  // This -1 is the code the log has to contain below. The failure ends the chain before the
  // launch, so the game stays unrated.
  h.Platform().reviewRequest = {-1, 0};
  FuncioButt& menu = LoadMenu(h);
  menu.Calificar();
  h.AdvanceGame(2);
  EXPECT_EQ(h.Platform().reviewLaunches, 0);
  EXPECT_EQ(h.Prefs().GetInt(keys::califi), 0);
  EXPECT_TRUE(Log::Contains("-1"));
}

TEST(MainMenu, RatingWithoutAReviewFlowDoesNothing) {
  Harness h;
  h.Platform().reviewAvailable = false;
  FuncioButt& menu = LoadMenu(h);
  // Called directly, since the button is hidden where there is no review flow. Three seconds cover
  // the one-second wait before a request.
  menu.Calificar();
  h.AdvanceGame(3);
  EXPECT_EQ(Requests(h), 0);
  EXPECT_EQ(h.Prefs().GetInt(keys::califi), 0);
}

// Rating where nothing shows the store (no browser took its page): the page to copy, and not rated.
TEST(MainMenu, RatingThatShowsNothingOffersTheStorePageAndKeepsTheStar) {
  Harness h;
  // Both ways to the store are shut here: the review flow shows nothing and no browser takes the
  // page.
  h.Platform().reviewShown = false;
  h.Platform().browserOpens = false;
  FuncioButt& menu = LoadMenu(h);
  h.AdvanceReal(1);
  ASSERT_TRUE(h.Tap("rateButton"));
  h.AdvanceGame(2);
  EXPECT_TRUE(h.Visible("Panel Enlace")) << "before: nothing visible";
  EXPECT_EQ(h.Text("Texto Enlace"), menu.storePage);
  EXPECT_EQ(h.Prefs().GetInt(keys::califi), 0) << "before: marked rated";

  // The rating panel's "Rate it" goes the same way.
  Inicount& counter = *h.Get<Inicount>("Calificacion");
  // Hidden by hand, so that the panel seen next must have been opened by the counter's own call.
  h.Find("Panel Enlace")->SetActive(false);
  counter.Calificar();
  h.Frame();
  EXPECT_TRUE(h.Visible("Panel Enlace"));
  EXPECT_EQ(h.Prefs().GetInt(keys::califi), 0);
  // `reviewShown` stays false: a browser that takes the page is enough for the game to count as
  // rated.
  h.Platform().browserOpens = true;
  counter.Calificar();
  EXPECT_EQ(h.Prefs().GetInt(keys::califi), 1);
}

// A link that no browser takes says so and offers the address to copy, instead of doing nothing.
TEST(MainMenu, ALinkNoBrowserTakesOffersItsAddress) {
  Harness h;
  h.Platform().browserOpens = false;
  LoadMenu(h);
  ASSERT_TRUE(h.Tap("Politica"));
  h.AdvanceGame(1);
  EXPECT_TRUE(h.Visible("Panel Enlace"));
  // The test writes no configuration file, so the address expected is the one of a default Config.
  EXPECT_EQ(h.Text("Texto Enlace"), Config{}.policyPage);
  ASSERT_TRUE(h.Tap("Copiar Enlace"));
  EXPECT_EQ(h.Platform().clipboard, Config{}.policyPage);
  EXPECT_EQ(h.Text("Aviso Enlace"), "Address copied!");
  EXPECT_TRUE(h.SaveScreenshot("menu-link-failed.png"));
  h.Back();
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Panel Enlace"));

  // The browser's answer changes while the same menu stays loaded, so the outcome has to be judged
  // at each tap and not once at the start.
  h.Platform().browserOpens = true;
  ASSERT_TRUE(h.Tap("Politica"));
  h.AdvanceGame(1);
  EXPECT_FALSE(h.Visible("Panel Enlace")) << "an address a browser took needs no word";
}
