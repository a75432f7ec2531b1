/*
 * Checks the menu's smaller behaviours and its pop-up panels: what shows, when, and how often.
 * Single components run in a small scene that the test builds, while the language and promotion
 * panels run in the real menu. Delays are checked just before and just after the expected moment.
 * Preferences outlive a scene load within one harness, so loading again stands for a later visit,
 * and a second harness stands for a new run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "game-state/Config.h"
#include "game-state/Modes.h"
#include "menu/AniTxt.h"
#include "menu/AutoDestro.h"
#include "menu/GameStado.h"
#include "menu/Gift.h"
#include "menu/RulesPanels.h"
#include "game-ui/animatorPanel.h"
#include "menu/delayActive.h"
#include "menu/shareTutodIni.h"
#include "game-ui/TapGuard.h"
#include "tests/menu/MenuTestSupport.h"

using engine::Object;

namespace {

// Each load stands for one game: the panels read the play style and their showing counters from
// the preferences, and a showing raises its counter. The frame lets them settle what is visible
// before a test looks.
void LoadRules(Harness& h) {
  LoadOwnScene(h, [](engine::Scene& s) { BuildRulesPanels(s.Root()); });
  h.Frame();
}

}  // namespace

TEST(RulesPanels, NamelessRulesShowInTheFirstTwoGamesOnly) {
  Harness h;
  for (bool expected : {true, true, false}) {
    LoadRules(h);
    EXPECT_EQ(h.Visible("Reglas Sin Nombres"), expected);
    EXPECT_FALSE(h.Visible("Reglas Con Nombres"));
  }
  // The third load showed nothing and was not counted, so the counter stops at 2 and does not
  // reach 3.
  EXPECT_EQ(h.Prefs().GetInt(keys::ReglaSin), 2);
  EXPECT_EQ(h.Prefs().GetInt(keys::ReglaCon), 0);
  EXPECT_FALSE(h.Visible("Reglas")) << "with nothing to show the holder hides itself";

  h.Prefs().SetInt(keys::conName, 1);
  LoadRules(h);
  EXPECT_TRUE(h.Visible("Reglas Con Nombres")) << "each play style has its own two showings";
  EXPECT_EQ(h.Prefs().GetInt(keys::ReglaCon), 1);
}

TEST(RulesPanels, NamedPlayWithBothShowingsUsedHidesTheHolder) {
  Harness h;
  h.Prefs().SetInt(keys::conName, 1);
  // Starts at the limit directly, without two loads before it; a load that shows nothing must
  // leave the counter as it is.
  h.Prefs().SetInt(keys::ReglaCon, 2);
  LoadRules(h);
  EXPECT_FALSE(h.Visible("Reglas"));
  EXPECT_EQ(h.Prefs().GetInt(keys::ReglaCon), 2);
}

TEST(RulesPanels, EachCardClosesWithItsButton) {
  Harness h;
  LoadRules(h);
  ASSERT_TRUE(h.Tap("Reglas Sin Nombres Entendido"));
  h.AdvanceGame(2);
  EXPECT_FALSE(h.Visible("Reglas Sin Nombres"));
}

TEST(Tips, RotateFromTheSecondTipAfter25SecondsThenEvery20) {
  Harness h;
  AniTxt* tips = nullptr;
  LoadOwnScene(h, [&tips](engine::Scene& s) {
    tips = &s.Root().Add<AniTxt>();
    for (int i = 0; i < 3; ++i) tips->Texts.push_back(&s.Root().AddChild("Tip " + std::to_string(i)));
    // Tip 0 alone is active at the start, and it must stay so until the first step, 25 seconds in.
    tips->Texts[1]->SetActive(false);
    tips->Texts[2]->SetActive(false);
  });
  // Gives the index of the one active tip, -1 when none is active and 99 when there are several,
  // so a step that forgets to hide the tip before it fails the comparison.
  auto shown = [&] {
    int only = -1;
    for (int i = 0; i < 3; ++i)
      if (tips->Texts[i]->ActiveSelf()) only = only == -1 ? i : 99;
    return only;
  };
  // Loading may already have moved the clock, so the moments below are counted from this reading
  // and not from zero.
  double start = h.Clock().Time();
  int before = 0;
  // game second of the step -> tip shown from then on
  for (auto [at, tip] : {std::pair{25.0, 1}, {45.0, 2}, {65.0, 0}, {85.0, 1}}) {
    // Advances by what is left to the target, so the small margins do not add up: after the check
    // at 25.05, reaching 44.9 takes 19.85 seconds.
    h.AdvanceGame(start + at - 0.1 - h.Clock().Time());
    EXPECT_EQ(shown(), before) << "just before " << at;
    h.AdvanceGame(start + at + 0.05 - h.Clock().Time());
    EXPECT_EQ(shown(), tip) << "at " << at;
    before = tip;
  }
}

TEST(Tips, WithoutTipsAStepOnlyLogs) {
  Harness h;
  LoadOwnScene(h, [](engine::Scene& s) { s.Root().Add<AniTxt>(); });
  // Just past the first step at 25 seconds, where an empty list must lead to a log line and not to
  // an access out of range.
  h.AdvanceGame(25.1);
  EXPECT_TRUE(engine::Log::Contains("Error0"));
}

TEST(Gift, ShowsEachPictureInTurnAndRestsOneStepAfterTheLast) {
  Harness h;
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  // Empty sprites are enough, because shared pointers compare by the object they point to and not
  // by its picture.
  for (int i = 0; i < 3; ++i) pictures.push_back(std::make_shared<engine::Sprite>());
  engine::Image* icon = nullptr;
  LoadOwnScene(h, [&](engine::Scene& s) {
    icon = &s.Root().Add<engine::Image>();
    s.Root().Add<Gift>().changeImage = pictures;
  });
  // The first step comes at 3 seconds and the next ones every two. The step at 9 shows nothing
  // new, so three pictures take four steps, and the round begins again at 11.
  double start = h.Clock().Time();
  // Null until the first step: up to 3 seconds the image must still have no sprite.
  std::shared_ptr<engine::Sprite> before;
  // game second of the step -> picture shown from then on
  for (auto [at, picture] : {std::pair{3.0, 0}, {5.0, 1}, {7.0, 2}, {9.0, 2}, {11.0, 0}}) {
    h.AdvanceGame(start + at - 0.1 - h.Clock().Time());
    EXPECT_EQ(icon->sprite, before) << "just before " << at;
    h.AdvanceGame(start + at + 0.05 - h.Clock().Time());
    EXPECT_EQ(icon->sprite, pictures[picture]) << "at " << at;
    before = pictures[picture];
  }
}

// "Modo" -> the camera colour GameStado gives
struct ColourCase {
  int modo;
  engine::Color expected;
};

class ModeColour : public ::testing::TestWithParam<ColourCase> {};

// Given to the camera before the scene's first frame; a case that expects it back expects the
// component to have written nothing.
constexpr engine::Color kBefore = engine::Color::Hex(0x123456);

TEST_P(ModeColour, FollowsTheModeAndLeavesUnknownCodesAlone) {
  Harness h;
  h.Prefs().SetInt(keys::Modo, GetParam().modo);
  engine::Camera* camera = nullptr;
  LoadOwnScene(h, [&camera](engine::Scene& s) {
    camera = &s.Root().Add<engine::Camera>();
    camera->backgroundColor = kBefore;
    auto& colours = s.Root().AddChild("Estado").Add<GameStado>();
    // The component sits on a child, so it is handed the object that carries the camera.
    colours.backgroun = &s.Root();
    colours.miColorLoco = engine::Color::Hex(0x9B5DE5);
    colours.miColorAñadir = engine::Color::Hex(0x22D3EE);
  });
  h.Frame();
  EXPECT_EQ(camera->backgroundColor, GetParam().expected);
}

// The scene sets the colours of Locos and Anadir itself, while Atrevido and Mix are expected in
// the colours a default GameStado holds. The codes 9 and -1 stand for no mode and must leave the
// camera alone.
INSTANTIATE_TEST_SUITE_P(Modes, ModeColour,
                         ::testing::Values(ColourCase{mode::Locos, engine::Color::Hex(0x9B5DE5)},
                                           ColourCase{mode::Anadir, engine::Color::Hex(0x22D3EE)},
                                           ColourCase{mode::Atrevido, GameStado{}.miColorAtrevido},
                                           ColourCase{mode::Mix, GameStado{}.miColorMix},
                                           ColourCase{9, kBefore}, ColourCase{-1, kBefore}));

TEST(SmallBehaviours, DelayedObjectShowsAfterOneAndAHalfSeconds) {
  Harness h;
  Object* late = nullptr;
  // Set to 30 first, so that the 60 read below proves the component changed the rate.
  h.GetEngine().targetFrameRate = 30;
  LoadOwnScene(h, [&late](engine::Scene& s) {
    late = &s.Root().AddChild("Tarde");
    late->SetActive(false);
    s.Root().Add<delayActive>().delayObj = late;
  });
  h.AdvanceGame(1.4);
  EXPECT_FALSE(late->ActiveSelf());
  EXPECT_EQ(h.GetEngine().targetFrameRate, 60);
  h.AdvanceGame(0.2);
  EXPECT_TRUE(late->ActiveSelf());
}

TEST(SmallBehaviours, AnimatedCloseHidesThePanelOnceTheAnimationHasRun) {
  Harness h;
  Object* panel = nullptr;
  animatorPanel* closer = nullptr;
  LoadOwnScene(h, [&](engine::Scene& s) {
    panel = &s.Root().AddChild("Panel");
    auto& animator = panel->Add<engine::Animator>();
    engine::AnimationClip shrink;
    shrink.tweens = {engine::Tween::Scale(1, 0, 1.5f)};
    // The state has to be named "Cerrar", as that is the one BackAnimation plays.
    animator.AddState("Cerrar", shrink);
    closer = &panel->Add<animatorPanel>();
    closer->offObject = panel;
  });
  h.Frame();
  closer->BackAnimation();
  EXPECT_EQ(panel->Get<engine::Animator>()->CurrentState(), "Cerrar");
  // At 1.8 seconds the shrink of 1.5 is over and the panel is still active; by 2 seconds it is
  // off. Hiding comes a little after the clip's end, so a longer clip could be cut short.
  h.AdvanceGame(1.8);
  EXPECT_TRUE(panel->ActiveSelf());
  h.AdvanceGame(0.2);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST(SmallBehaviours, SharingHintShowsOnceEightSecondsAfterAStartWithTheCounterAtZeroOrBelow) {
  // Runs for 0, as in a fresh store, and for a negative count: both must lead to the hint.
  for (int counter : {0, -3}) {
    Harness h;
    h.Prefs().SetInt(keys::TutoCompartir, counter);
    Object* hint = nullptr;
    // Used for two scenes. Each run points `hint` at the new scene's object, so the checks after
    // the second load do not read one from the first.
    auto build = [&hint](engine::Scene& s) {
      hint = &s.Root().AddChild("Pista Compartir");
      hint->SetActive(false);
      s.Root().Add<shareTutodIni>().backgrounTutoShared = hint;
    };
    LoadOwnScene(h, build);
    h.Frame();
    // The counter is raised at the start, eight seconds before the hint shows. The next start
    // finds 5, which is above zero, and shows nothing even if the first was left early.
    EXPECT_EQ(h.Prefs().GetInt(keys::TutoCompartir), 5);
    h.AdvanceGame(7.9);
    EXPECT_FALSE(hint->ActiveSelf());
    h.AdvanceGame(0.2);
    EXPECT_TRUE(hint->ActiveSelf());

    LoadOwnScene(h, build);
    h.AdvanceGame(10);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(h.Prefs().GetInt(keys::TutoCompartir), 5);
  }
}

TEST(SmallBehaviours, DestruirRemovesItsObject) {
  Harness h;
  AutoDestro* remover = nullptr;
  LoadOwnScene(h, [&remover](engine::Scene& s) { remover = &s.Root().AddChild("Efimero").Add<AutoDestro>(); });
  h.Frame();
  remover->Destruir();
  // Once this frame has run the object is gone and its component with it, so `remover` must not be
  // used any more.
  h.Frame();
  EXPECT_EQ(h.Find("Efimero"), nullptr);
}

TEST(LanguagePanel, ShowsOnTheFirstStartOnlyEvenWhenClosedWithoutAChoice) {
  Harness h;
  // LoadMenu cannot serve here: it marks the language panel as already seen, so the tests of this
  // panel load the menu scene themselves.
  StubGameScene(h);
  h.Load(scene::Menu);
  h.Frame();
  EXPECT_TRUE(h.Visible("Panel Idioma"));
  // The marker is stored as soon as the panel shows, not when a language is tapped, so closing it
  // without a choice counts as seen too.
  EXPECT_EQ(h.Prefs().GetInt(keys::IdiomaIni), 1);
  h.Load(scene::Menu);
  h.Frame();
  EXPECT_FALSE(h.Visible("Panel Idioma"));
}

// The panel's choice is recorded as it always was and, so that it is not a dead control, plays too: the
// menu is built again in the chosen language.
TEST(LanguagePanel, TheChoiceIsRecordedAndPlaysFromTheMenuBuiltAgain) {
  Harness h(Lang("es_ES"));
  StubGameScene(h);
  h.Load(scene::Menu);
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Tap("Ingles"));
  h.Frame();
  // The choice goes under two keys with different numbering: English is 1 in `idioma` and 2 in
  // `lengua`, the latter being the key the settings page uses.
  EXPECT_EQ(h.Prefs().GetInt(keys::idioma), 1);
  EXPECT_EQ(h.Prefs().GetInt(keys::lengua), 2);
  EXPECT_FALSE(h.Visible("Panel Idioma")) << "the panel goes once a language is chosen";
  EXPECT_EQ(Caption(h, "Boton Jugar"), "Play");
}

// device locale, the device's own choice offered (empty: only the two), the Play caption once it is taken
struct DeviceLanguageCase {
  const char* locale;
  const char* offered;
  const char* play;
};

class LanguagePanelOffers : public ::testing::TestWithParam<DeviceLanguageCase> {};

TEST_P(LanguagePanelOffers, TheDevicesLanguageBesideSpanishAndEnglish) {
  const DeviceLanguageCase& c = GetParam();
  Harness h(Lang(c.locale));
  StubGameScene(h);
  h.Load(scene::Menu);
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Visible("Panel Idioma"));
  EXPECT_TRUE(h.Visible("Español"));
  EXPECT_TRUE(h.Visible("Ingles"));
  if (!*c.offered) {
    EXPECT_FALSE(h.Visible("Idioma Dispositivo"));
    return;
  }
  ASSERT_TRUE(h.Visible("Idioma Dispositivo")) << "before: only Español and English";
  EXPECT_EQ(Caption(h, "Idioma Dispositivo"), c.offered);
  ASSERT_TRUE(h.Tap("Idioma Dispositivo"));
  h.Frame();
  EXPECT_EQ(Caption(h, "Boton Jugar"), c.play);
}

// German, Russian and French get a third button. Spanish and English are on the panel already, and
// Dutch is not among the eight languages of the settings page, so those devices see the two fixed
// choices alone.
INSTANTIATE_TEST_SUITE_P(Devices, LanguagePanelOffers,
                         ::testing::Values(DeviceLanguageCase{"de_DE", "Deutsch", "Spielen"},
                                           DeviceLanguageCase{"ru_RU", "Русский", "Играть"},
                                           DeviceLanguageCase{"fr_FR", "Français", "Jouer"},
                                           DeviceLanguageCase{"es_ES", "", ""}, DeviceLanguageCase{"en_US", "", ""},
                                           DeviceLanguageCase{"nl_NL", "", ""}));

// Closed without a choice, the game stays in the device's language.
TEST(LanguagePanel, ClosedWithoutAChoiceTheDevicesLanguageStays) {
  Harness h(Lang("de_DE"));
  StubGameScene(h);
  h.Load(scene::Menu);
  h.AdvanceGame(1);
  h.Back();
  h.AdvanceGame(1);
  // Loaded again, so that the caption comes from a menu built after the panel was closed.
  h.Load(scene::Menu);
  h.Frame();
  EXPECT_EQ(Caption(h, "Boton Jugar"), "Spielen");
}

TEST(PromotionPanel, OpensFromSixRoundsForTwentyFourSecondsInPlaceOfTheTitle) {
  Harness h;
  h.Prefs().SetInt(keys::Rounds, 5);
  LoadMenu(h);
  EXPECT_FALSE(h.Visible("PanelGameDowload"));
  EXPECT_TRUE(h.Visible("Inicio"));

  // The visit with 5 rounds showed no panel, so it has not used up the one showing allowed in a
  // run.
  h.Prefs().SetInt(keys::Rounds, 6);
  LoadMenu(h);
  EXPECT_TRUE(h.Visible("PanelGameDowload"));
  EXPECT_TRUE(h.Visible("Fondodescar"));
  EXPECT_FALSE(h.Visible("Inicio"));
  EXPECT_FALSE(h.Visible("Sonido Descarga"));
  h.AdvanceGame(1.1);
  EXPECT_TRUE(h.Visible("Sonido Descarga"));
  // Brings the time to 23.8 seconds with the panel still open; the next step, to 24.1, crosses the
  // limit and the title returns.
  h.AdvanceGame(22.7);
  EXPECT_TRUE(h.Visible("PanelGameDowload"));
  h.AdvanceGame(0.3);
  EXPECT_FALSE(h.Visible("PanelGameDowload"));
  EXPECT_TRUE(h.Visible("Inicio"));
}

TEST(PromotionPanel, OpensAtMostOncePerRunAndNeverInTheVisitThatAsksForARating) {
  Harness h;
  h.Prefs().SetInt(keys::Rounds, 40);
  LoadMenu(h);
  ASSERT_TRUE(h.Visible("PanelGameDowload"));
  // The confetti falls behind the card: the card, with its close control, is drawn last.
  engine::Object* panel = h.Find("PanelGameDowload");
  EXPECT_EQ(panel->Children().back().get(), h.Find("Cerrar Descarga")->Parent()) << "before: confetti over the close";
  // The guard counts real seconds, not game seconds, so AdvanceGame would not be the right measure
  // here; 0.05 takes the clock just past its end.
  h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
  ASSERT_TRUE(h.Tap("Cerrar Descarga"));
  for (int visit = 0; visit < 3; ++visit) {
    LoadMenu(h);  // back from a game, the settings, the form…
    h.AdvanceGame(1);
    EXPECT_FALSE(h.Visible("PanelGameDowload")) << "before: it came back at every menu";
  }

  // A second harness is a new run, in which the promotion has not been shown yet.
  Harness rated;
  rated.Prefs().SetInt(keys::Rounds, 40);
  rated.Prefs().SetInt(keys::IniCounter, 2);
  // The stored day is the one before `today`; together with the counter at 2 this makes the rating
  // question due in the coming visit.
  rated.Prefs().SetString(keys::OldTime, "Monday:January:2024:15");
  rated.Platform().today = {2024, 1, 16, 2};
  LoadMenu(rated);
  rated.AdvanceGame(1);
  EXPECT_FALSE(rated.Visible("PanelGameDowload")) << "before: the rating prompt followed straight after it";
  // Six seconds into the visit the rating panel is up. The promotion gave way to it although 40
  // rounds are well past the six it needs.
  rated.AdvanceGame(5);
  EXPECT_TRUE(rated.Visible("PanelCalifi"));
  LoadMenu(rated);
  rated.AdvanceGame(1);
  EXPECT_TRUE(rated.Visible("PanelGameDowload")) << "a later visit of the same run may show it once";
}

// It pops up on its own where Quick play sits: a tap that was meant for the menu does nothing.
TEST(PromotionPanel, TakesNoTapInItsFirstMoment) {
  Harness h;
  h.Prefs().SetInt(keys::Rounds, 40);
  LoadMenu(h);
  // The result of the tap is left unchecked on purpose: what counts is that no address is opened
  // and "Descarga" stays 0.
  h.Tap("Descargar");
  EXPECT_TRUE(h.Platform().opened.empty());
  EXPECT_EQ(h.Prefs().GetInt(keys::Descarga), 0);
  h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
  ASSERT_TRUE(h.Tap("Descargar"));
  EXPECT_EQ(h.Platform().opened.size(), 1u);
}

TEST(PromotionPanel, FollowingTheLinkOpensThePromotedGameAndEndsThePromotion) {
  Harness h;
  h.Prefs().SetInt(keys::Rounds, 40);
  LoadMenu(h);
  h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
  ASSERT_TRUE(h.Tap("Descargar"));
  // Written at the tap itself, while the panel is still open, so closing it or letting it time out
  // plays no part in ending the promotion.
  EXPECT_EQ(h.Prefs().GetInt(keys::Descarga), 1);
  EXPECT_EQ(h.Platform().opened, std::vector<std::string>{Config{}.promotedGame});
  EXPECT_TRUE(h.Visible("PanelGameDowload")) << "it stays until closed or timed out";
  ASSERT_TRUE(h.Tap("Cerrar Descarga"));
  EXPECT_FALSE(h.Visible("PanelGameDowload"));
  EXPECT_TRUE(h.Visible("Inicio"));

  LoadMenu(h);
  EXPECT_FALSE(h.Visible("PanelGameDowload"));
}
