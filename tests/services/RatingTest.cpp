#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game-state/Config.h"
#include "game-ui/CalmMoment.h"
#include "game-ui/TapGuard.h"
#include "services/DayString.h"
#include "audio/SoundObjects.h"
#include "services/DinamiRate.h"
#include "services/Inicount.h"
#include "services/RatingPanels.h"
#include "services/appRewie.h"
#include "tests/menu/MenuTestSupport.h"

using engine::LocalDate;
using engine::Log;

namespace {

// Starts of a scene holding the rating panel, on given days; the day is counted at every start.
class DaysOfUse : public ::testing::Test {
 protected:
  // The date must be set before the scene loads, since the day is counted at the start. The scene
  // holds the rating panel without the rest of the menu, so the menu's other hints cannot
  // interfere.
  Inicount& StartOn(LocalDate day) {
    h.Platform().today = day;
    LoadOwnScene(h, [](engine::Scene& s) { BuildRatingPanel(s.Root(), AddSoundClick(s.Root()), Config{}.storePage); });
    h.Frame();
    return *h.Get<Inicount>("Calificacion");
  }
  void Counter(int n) { h.Prefs().SetInt(keys::IniCounter, n); }
  int Counter() { return h.Prefs().GetInt(keys::IniCounter); }
  // Whether the rating panel opens within the next 6 seconds, and not before 5.
  bool PanelOpens() {
    // Nothing may show after 4.9 seconds, and the panel must be there at 5.2. A panel that comes
    // too early gives false, just like one that never comes.
    h.AdvanceGame(4.9);
    if (h.Visible("PanelCalifi")) return false;
    h.AdvanceGame(0.3);
    return h.Visible("PanelCalifi");
  }

  Harness h;
};

// The fields are year, month, day and weekday, with Monday as 1.
constexpr LocalDate kMon15{2024, 1, 15, 1}, kTue16{2024, 1, 16, 2}, kWed17{2024, 1, 17, 3}, kThu18{2024, 1, 18, 4},
    kMon22{2024, 1, 22, 1};

}  // namespace

TEST_F(DaysOfUse, ThePanelOpensOnTheFirstStartAfterTheCounterReachedTwo) {
  // The first start stores the day and leaves the counter at 0, Tuesday makes it 1 and Wednesday
  // 2. The start that raises it to 2 does not open the panel; the next start finds 2, opens it and
  // sets the counter back to 0.
  StartOn(kMon15);
  EXPECT_FALSE(PanelOpens());
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(h.Prefs().GetString(keys::OldTime), "Monday:January:2024:15");
  StartOn(kTue16);
  EXPECT_FALSE(PanelOpens());
  EXPECT_EQ(Counter(), 1);
  StartOn(kWed17);
  EXPECT_FALSE(PanelOpens());
  EXPECT_EQ(Counter(), 2);
  StartOn(kWed17);
  EXPECT_TRUE(PanelOpens()) << "a second start on the third day";
  EXPECT_EQ(Counter(), 0);
  EXPECT_TRUE(Log::Contains("Numero de inicios Calificacion; 2"));
  EXPECT_TRUE(Log::Contains("Fecha vieja: Wednesday:January:2024:17 Nueva fecha: Wednesday:January:2024:17"));
}

TEST_F(DaysOfUse, TheSameDayChangesNothingAndACounterOfFiveRunsOnWithoutThePanel) {
  Counter(1);
  h.Prefs().SetString(keys::OldTime, DiaString(kThu18, GameLanguage::English));
  StartOn(kThu18);
  EXPECT_EQ(Counter(), 1);
  // A counter already past two goes on from 5 to 6 on a new day and does not open the panel.
  Counter(5);
  StartOn(kMon22);
  EXPECT_FALSE(PanelOpens());
  EXPECT_EQ(Counter(), 6);
}

// Two Mondays of one January are two days of use: the day string carries the day of the month. A string
// stored without it still reads as the day it named.
TEST_F(DaysOfUse, TwoMondaysOfOneMonthAreTwoDaysAndAnOldDayStringStillReads) {
  Counter(1);
  // The old string names weekday, month and year, which fit Monday the 15th. The start therefore
  // counts as the same day and leaves the string as it is; the next new day stores the longer
  // form.
  h.Prefs().SetString(keys::OldTime, "Monday:January:2024");
  StartOn(kMon15);
  EXPECT_EQ(Counter(), 1) << "the old string named this Monday";
  EXPECT_EQ(h.Prefs().GetString(keys::OldTime), "Monday:January:2024");
  StartOn(kTue16);
  EXPECT_EQ(Counter(), 2);
  EXPECT_EQ(h.Prefs().GetString(keys::OldTime), "Tuesday:January:2024:16");
  // The stored day is now Tuesday the 16th, so the 15th counts as another day even though it lies
  // earlier: 0 becomes 1, and the 22nd makes it 2.
  Counter(0);
  StartOn(kMon15);
  StartOn(kMon22);
  EXPECT_EQ(Counter(), 2) << "a week later is another day";
}

// The day is compared as a date: the names of another language, or of an older string, name the same day.
TEST_F(DaysOfUse, ChangingTheLanguageOnOneDayIsNotANewDay) {
  StartOn(kMon15);
  for (const char* locale : {"es_ES", "fr_FR", "ru_RU", "de_DE", "en_US"}) {
    h.SetLanguage(locale);
    StartOn(kMon15);
    EXPECT_EQ(Counter(), 0) << locale << ": before, the names were compared as text";
  }
  h.SetLanguage("de_DE");
  StartOn(kTue16);
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(h.Prefs().GetString(keys::OldTime), "Dienstag:Januar:2024:16");
  h.SetLanguage("es_ES");
  StartOn(kTue16);
  EXPECT_EQ(Counter(), 1);
  h.Prefs().SetString(keys::OldTime, "martes:enero:2024");  // an older string, in Spanish
  h.SetLanguage("en_US");
  StartOn(kTue16);
  EXPECT_EQ(Counter(), 1);
}

TEST_F(DaysOfUse, ACounterAtItsTopStaysThereOnANewDay) {
  Counter(std::numeric_limits<int>::max());
  h.Prefs().SetString(keys::OldTime, DiaString(kMon15, GameLanguage::English));
  StartOn(kTue16);  // before: the counter wrapped round, a signed overflow
  EXPECT_EQ(Counter(), std::numeric_limits<int>::max());
}

TEST_F(DaysOfUse, RatingOpensTheStorePageAndNotNowStartsCountingAgain) {
  Counter(2);
  // This text matches no day, so the start falls on a new day. With the counter already at 2 the
  // panel opens all the same.
  h.Prefs().SetString(keys::OldTime, "x");
  StartOn(kMon15);
  ASSERT_TRUE(PanelOpens());
  // Waits slightly longer than the tap guard, in real time, so that the guard no longer holds back
  // the tap.
  h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
  ASSERT_TRUE(h.Tap("Calificar Tienda"));
  EXPECT_EQ(h.Platform().opened, std::vector<std::string>{Config{}.storePage});
  EXPECT_EQ(h.Prefs().GetInt(keys::califi), 1);

  Counter(2);
  StartOn(kTue16);
  ASSERT_TRUE(PanelOpens());
  // Opening the panel has already cleared the counter, so a 3 is put there to show that the button
  // itself writes the 0.
  Counter(3);
  h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
  ASSERT_TRUE(h.Tap("AhoraNo"));
  EXPECT_EQ(Counter(), 0);
  h.AdvanceGame(2);
  EXPECT_FALSE(h.Visible("PanelCalifi")) << "the panel's own controls close it";
}

TEST_F(DaysOfUse, TheStarsAndThePictureFollowTheChoice) {
  Counter(2);
  h.Prefs().SetString(keys::OldTime, "x");
  StartOn(kMon15);
  ASSERT_TRUE(PanelOpens());
  h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
  // Draws the five stars as text, "o" for a covered one and "*" for an uncovered one, reading the
  // scene afresh at each call.
  auto covered = [&] {
    std::string shown;
    for (int k = 1; k <= 5; ++k) shown += h.Find("Estrella " + std::to_string(k))->Find("Cubierta")->ActiveSelf() ? "o" : "*";
    return shown;
  };
  EXPECT_EQ(covered(), "ooooo");
  ASSERT_TRUE(h.Tap("Estrella 3"));
  EXPECT_EQ(covered(), "***oo");
  auto& picture = *h.Get<DinamiRate>("Cara");
  // Pictures count from 0 and stars from 1, so star 3 shows picture 2.
  EXPECT_EQ(h.Get<engine::Image>("Cara")->sprite, picture.changeImages[2]);
  // A lower choice covers the stars above it again, so the row is redrawn and not just added to.
  ASSERT_TRUE(h.Tap("Estrella 1"));
  EXPECT_EQ(covered(), "*oooo");
  EXPECT_EQ(h.Get<engine::Image>("Cara")->sprite, picture.changeImages[0]);
}

// date, device language -> the day string
struct DayCase {
  LocalDate date;
  GameLanguage language;
  const char* text;
};

class DayStrings : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayStrings, NameTheWeekdayTheMonthTheYearAndTheDay) {
  EXPECT_EQ(DiaString(GetParam().date, GetParam().language), GetParam().text);
}

// The day of the month is not padded, as in "2024:2", but the year 7 becomes "007". Without a
// language the names are English.
INSTANTIATE_TEST_SUITE_P(
    Cultures, DayStrings,
    ::testing::Values(DayCase{kMon15, GameLanguage::Spanish, "lunes:enero:2024:15"},
                      DayCase{{2024, 3, 2, 6}, GameLanguage::Portuguese, "sábado:março:2024:2"},
                      DayCase{{2023, 8, 6, 0}, GameLanguage::French, "dimanche:août:2023:6"},
                      DayCase{kWed17, GameLanguage::Russian, "среда:январь:2024:17"},
                      DayCase{{2024, 12, 31, 2}, GameLanguage::German, "Dienstag:Dezember:2024:31"},
                      DayCase{{2024, 5, 10, 5}, GameLanguage::Indonesian, "Jumat:Mei:2024:10"},
                      DayCase{{2024, 5, 10, 5}, GameLanguage::None, "Friday:May:2024:10"},
                      DayCase{{7, 1, 1, 1}, GameLanguage::English, "Monday:January:007:1"}));

// "Rounds" played -> like panel shown 9 seconds after the menu starts (with "CalifiApp" at 0)
struct LikeCase {
  int rounds;
  int califiApp;
  bool shown;
};

class LikePanel : public ::testing::TestWithParam<LikeCase> {};

TEST_P(LikePanel, OpensOnceTwoGamesWorthOfRoundsArePlayed) {
  Harness h;
  h.Prefs().SetInt(keys::Rounds, GetParam().rounds);
  h.Prefs().SetInt(keys::CalifiApp, GetParam().califiApp);
  h.Prefs().SetInt(keys::Descarga, 1);
  LoadMenu(h);
  // Five rounds make one game and the division drops the rest: 9 rounds give 1 and keep the panel
  // shut, 10 give 2 and open it, 37 give 7.
  EXPECT_EQ(h.Prefs().GetInt(keys::countRound), GetParam().rounds / 5);
  EXPECT_TRUE(Log::Contains("Numero total de rondas x 5 = 1 es : " + std::to_string(GetParam().rounds / 5)));
  h.AdvanceGame(8.9);
  EXPECT_FALSE(h.Visible("panelLike"));
  h.AdvanceGame(0.2);
  EXPECT_EQ(h.Visible("panelLike"), GetParam().shown);
}

// The last row has rounds enough, but its mark of 1 says the question was already answered, so the
// panel stays away.
INSTANTIATE_TEST_SUITE_P(Rounds, LikePanel,
                         ::testing::Values(LikeCase{9, 0, false}, LikeCase{10, 0, true}, LikeCase{37, 0, true},
                                           LikeCase{37, 1, false}));

// It never covers a panel in use (before: it opened over the roster while names were typed), and comes
// at most once per run.
TEST(LikePanel, NeverOverAnOpenPanelAndOncePerRun) {
  Harness h;
  h.Prefs().SetInt(keys::Rounds, 10);
  h.Prefs().SetInt(keys::Descarga, 1);
  LoadMenu(h);
  h.Find("Panel Settings")->SetActive(true);
  h.AdvanceGame(9.1);
  EXPECT_FALSE(h.Visible("panelLike"));
  LoadMenu(h);
  h.AdvanceGame(9.1);
  EXPECT_TRUE(h.Visible("panelLike")) << "a later visit with nothing open";
  LoadMenu(h);
  h.AdvanceGame(9.1);
  EXPECT_FALSE(h.Visible("panelLike")) << "before: it came back at every visit";
}

// A prompt that comes by itself never opens over a panel in use, and does not give up either: it opens
// once the players have closed everything and a calm moment has passed (before: the like question was
// dropped for the visit, and the rating panel opened over whatever was open).
struct CalmCase {
  const char* prompt;  // the prompt's panel
  double due;          // game seconds after the menu starts
  const char* busy;    // the panel open meanwhile; empty: one that opens by itself
};

class PromptsWaitForACalmMoment : public ::testing::TestWithParam<CalmCase> {};

TEST_P(PromptsWaitForACalmMoment, NeverOverAPanelAndLaterOnceAllIsCalm) {
  const CalmCase& c = GetParam();
  Harness h;
  bool like = std::string(c.prompt) == "panelLike";
  h.Prefs().SetInt(keys::Rounds, like ? 10 : 0);
  h.Prefs().SetInt(keys::Descarga, std::string(c.busy).empty() ? 0 : 1);  // the promotion is due, or not
  if (!like) {
    h.Prefs().SetInt(keys::IniCounter, 2);
    h.Prefs().SetString(keys::OldTime, "x");
  }
  h.Platform().browserOpens = false;
  LoadMenu(h);
  std::string busy = std::string(c.busy).empty() ? "PanelGameDowload" : c.busy;
  if (!std::string(c.busy).empty()) h.Find(busy)->SetActive(true);
  h.AdvanceGame(1);
  ASSERT_TRUE(h.Visible(busy));
  h.AdvanceGame(c.due + 2);
  EXPECT_FALSE(h.Visible(c.prompt)) << "over " << busy;
  ASSERT_TRUE(h.Visible(busy));
  h.Back();  // the players close it
  h.AdvanceGame(CalmMoment::kCalmSeconds / 2);
  EXPECT_FALSE(h.Visible(busy));
  EXPECT_FALSE(h.Visible(c.prompt)) << "not the moment " << busy << " closes";
  h.AdvanceGame(CalmMoment::kCalmSeconds);
  EXPECT_TRUE(h.Visible(c.prompt)) << "once all is calm after " << busy;
}

INSTANTIATE_TEST_SUITE_P(Panels, PromptsWaitForACalmMoment,
                         ::testing::Values(CalmCase{"panelLike", appRewie::kDelay, "Panel Settings"},
                                           CalmCase{"panelLike", appRewie::kDelay, ""},
                                           CalmCase{"panelLike", appRewie::kDelay, "Panel Enlace"},
                                           CalmCase{"panelLike", appRewie::kDelay, "Panel Jugadores"},
                                           CalmCase{"PanelCalifi", Inicount::kDelay, "Panel Settings"},
                                           CalmCase{"PanelCalifi", Inicount::kDelay, "Panel Enlace"}));

TEST(LikePanel, ItsYesAsksForTheReviewOnceEvenWhenTheRequestFails) {
  // Error 0 is a granted request and leads to one review launch; error 3 is a failed one and leads
  // to none. The answer is marked as given in both cases.
  for (int error : {0, 3}) {
    Harness h;
    h.Platform().reviewRequest = {error, 7};
    h.Prefs().SetInt(keys::Rounds, 10);
    h.Prefs().SetInt(keys::Descarga, 1);
    LoadMenu(h);
    h.AdvanceGame(9.1);
    h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
    ASSERT_TRUE(h.Tap("Calificar App"));
    EXPECT_EQ(h.Prefs().GetInt(keys::CalifiApp), 1);
    EXPECT_TRUE(Log::Contains("App Calificada"));
    EXPECT_EQ(h.Platform().reviewLaunches, error == 0 ? 1 : 0);
    h.AdvanceGame(1);
    EXPECT_FALSE(h.Visible("panelLike"));
    // The rounds still suffice after this reload, so it is the stored mark that keeps the panel
    // shut.
    LoadMenu(h);
    h.AdvanceGame(10);
    EXPECT_FALSE(h.Visible("panelLike")) << "asked once, never again";
  }
}

// The menu holds both the rating panel and the sharing hint. The hint keeps its own marker: on the day
// counter, as first designed, its 5 would keep the rating panel from ever opening on a new install.
TEST(DaysOfUseInTheMenu, AFreshInstallShowsTheSharingHintAndStillAsksForARatingOnTheFourthDay) {
  Harness h;
  LoadMenu(h);
  // The marker is written while the menu loads, about 8 seconds before the hint becomes visible.
  EXPECT_EQ(h.Prefs().GetInt(keys::TutoCompartir), 5);
  EXPECT_EQ(h.Prefs().GetInt(keys::IniCounter), 0);
  h.AdvanceGame(7.9);
  EXPECT_FALSE(h.Visible("backgrounTutoShared"));
  h.AdvanceGame(0.2);
  EXPECT_TRUE(h.Visible("backgrounTutoShared"));
  for (int day = 16; day <= 17; ++day) {
    // The subtraction gives the weekday: the 16th becomes 2, a Tuesday, and the 17th becomes 3, a
    // Wednesday. These two starts raise the counter to 1 and then 2.
    h.Platform().today = {2024, 1, day, day - 14};
    LoadMenu(h);
    h.AdvanceGame(10);
    EXPECT_FALSE(h.Visible("backgrounTutoShared")) << "the hint shows once";
    EXPECT_FALSE(h.Visible("PanelCalifi")) << "day " << day;
  }
  LoadMenu(h);  // a second start on the third day
  h.AdvanceGame(5.5);
  EXPECT_TRUE(h.Visible("PanelCalifi"));
  // Opening the panel has set the counter back, so the count of days begins again.
  EXPECT_EQ(h.Prefs().GetInt(keys::IniCounter), 0);
}
