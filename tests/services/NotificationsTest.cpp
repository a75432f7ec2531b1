/*
 * Checks which reminders wait on the device, read from the test platform's pending list. Pausing
 * the engine plays the part of leaving the app and unpausing that of coming back; either change
 * cancels what waits, and a pause then sets one reminder. A finished game sets a different one,
 * which the next pause replaces. The Reminders switch, stored as sinAvisos, holds back both kinds,
 * and its row gives way to a note where the device has no reminders.
 */
#include <gtest/gtest.h>

#include "services/NofiManager.h"
#include "services/Notificacion.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"

namespace {

constexpr double kDay = 24 * 3600;
constexpr engine::Color kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace

// weekday the scene started on (0 Sunday) -> days until the reminder
struct WeekdayCase {
  int weekday;
  int days;
};

class BackgroundReminder : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(BackgroundReminder, IsSetForTheDaysOfTheWeekdayTheSceneStartedOn) {
  Harness h;
  h.Platform().today = {2024, 6, 10 + GetParam().weekday, GetParam().weekday};
  LoadMenu(h);
  // The new day is a Sunday, which alone would give 7 days. The cases that expect 5 or 6 would
  // fail if the weekday were read on leaving.
  h.Platform().today = {2024, 6, 30, 0};  // a game left running past midnight keeps its first day
  h.GetEngine().SetPaused(true);
  ASSERT_EQ(h.Platform().pending.size(), 1u);
  const auto& n = h.Platform().pending[0];
  // For weekday 6 this is 6 days of 86400 seconds, 518400 in all.
  EXPECT_DOUBLE_EQ(n.delaySeconds, GetParam().days * kDay);
  EXPECT_EQ(n.title, "It's time to have fun!");
  EXPECT_EQ(n.text, "encourages parties and meetings");
  EXPECT_EQ(n.smallIconColor, kGreen);
  EXPECT_EQ(n.smallIconKind, 0);
}

// Saturday waits 6 days and Sunday 7; the other weekdays tried, Monday, Wednesday and Friday, wait
// 5.
INSTANTIATE_TEST_SUITE_P(Week, BackgroundReminder,
                         ::testing::Values(WeekdayCase{6, 6}, WeekdayCase{0, 7}, WeekdayCase{3, 5}, WeekdayCase{1, 5},
                                           WeekdayCase{5, 5}));

TEST(BackgroundReminder, LeavingComingBackAndLeavingAgainLeavesOnlyTheLastOne) {
  Harness h;
  LoadMenu(h);
  h.GetEngine().SetPaused(true);
  h.AdvanceGame(30);
  h.GetEngine().SetPaused(false);
  EXPECT_TRUE(h.Platform().pending.empty()) << "coming back removes it";
  h.GetEngine().SetPaused(true);
  EXPECT_EQ(h.Platform().pending.size(), 1u);
  // Pause, return and second pause make three changes. A total of 3 also shows that loading the
  // menu cancelled nothing.
  EXPECT_EQ(h.Platform().cancelAllCount, 3) << "every change cancels first";
}

TEST(BackgroundReminder, EveryScreenSetsItTheIntroTheMenuAndTheGame) {
  for (int scene : {scene::Intro, scene::Menu, scene::Game}) {
    // Each scene gets a harness of its own, so a reminder set in one cannot stand in for one
    // missing in the next.
    Harness h;
    h.Prefs().SetInt(keys::IdiomaIni, 1);
    h.Load(scene);
    h.Frame();
    h.GetEngine().SetPaused(true);
    EXPECT_EQ(h.Platform().pending.size(), 1u) << "scene " << scene;
  }
}

// device language -> reminder title and text
struct TextCase {
  const char* locale;
  const char* title;
  const char* text;
};

class ReminderTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReminderTexts, FollowTheDeviceWithEnglishForTheRest) {
  Harness h(Lang(GetParam().locale));
  LoadMenu(h);
  h.GetEngine().SetPaused(true);
  ASSERT_EQ(h.Platform().pending.size(), 1u);
  EXPECT_EQ(h.Platform().pending[0].title, GetParam().title);
  EXPECT_EQ(h.Platform().pending[0].text, GetParam().text);
}

// Five languages have texts of their own; Russian, Indonesian and Dutch devices get the English
// ones.
INSTANTIATE_TEST_SUITE_P(
    Languages, ReminderTexts,
    ::testing::Values(TextCase{"es_ES", "Es momento de romper el hielo", "Anima las fiestas y las reuniones"},
                      TextCase{"pt_BR", "É hora de se divertir", "Incentivar festas e reuniões"},
                      TextCase{"fr_FR", "Il est temps de s'amuser", "Encourager les fêtes et les réunions"},
                      TextCase{"it_IT", "È tempo di divertirsi", "Incoraggiare feste e incontri"},
                      TextCase{"de_DE", "Es ist Zeit, Spaß zu haben", "Ermutigen Sie Parteien und Treffen"},
                      TextCase{"ru_RU", "It's time to have fun!", "encourages parties and meetings"},
                      TextCase{"id_ID", "It's time to have fun!", "encourages parties and meetings"},
                      TextCase{"nl_NL", "It's time to have fun!", "encourages parties and meetings"}));

// A finished game asks the players back in 42 hours, in Spanish; leaving the game replaces that reminder
// by the come-back one.
TEST(GameReminder, AFinishedGameSetsTheFortyTwoHourReminderUntilTheGameIsLeft) {
  // The device is German while the reminder after a game is Spanish, so the title alone tells
  // which of the two is pending.
  BottleGame g({{}, 1, 5, 1, 0, "de_DE", false});
  for (int round = 1; round <= 5; ++round) {
    g.SpinToStop();
    g.Dare();
    g.TapIn("Panel Reto", "Button Cumplido");
  }
  g.h.AdvanceGame(2);
  ASSERT_TRUE(g.h.Visible("Panel Fin Sin Nombres"));
  ASSERT_EQ(g.h.Platform().pending.size(), 1u);
  const auto& n = g.h.Platform().pending[0];
  // 42 hours are 151200 seconds.
  EXPECT_DOUBLE_EQ(n.delaySeconds, 42 * 3600.0);
  EXPECT_EQ(n.title, "Has girar la botella");
  EXPECT_EQ(n.text, "Rompe los momentos aburridos");
  EXPECT_EQ(n.smallIconColor, kBlue);

  g.h.GetEngine().SetPaused(true);
  // Still one and not two, because the pause cancels the game's reminder before it sets its own.
  ASSERT_EQ(g.h.Platform().pending.size(), 1u);
  EXPECT_EQ(g.h.Platform().pending[0].title, "Es ist Zeit, Spaß zu haben");
}

// The Reminders switch of More settings: on at first; off removes the reminder set on an earlier visit
// and sets none, neither on leaving nor after a game; on again sets them as before.
class RemindersSwitch : public ::testing::Test {
 protected:
  // Each test gets a fresh harness, left by SetUp with More settings open. A failed assert in
  // SetUp keeps the test body from running.
  Harness h;
  void SetUp() override {
    LoadMenu(h);
    // Put straight into the list to play a reminder from an earlier visit. It is added after the
    // menu has loaded, so only what the test does next can remove it.
    h.Platform().pending.push_back({5 * kDay, "left from last time", "", kGreen, 0});
    h.Find("Panel Settings")->SetActive(true);
    h.Frame();
    ASSERT_TRUE(h.Tap("Mas Ajustes"));
    h.Frame();
  }
  // Reads what the row shows and not the stored key, so the tests can check the two against each
  // other.
  bool ShowsOn() { return h.Find("Fila Avisos")->Find("Encendido")->ActiveInHierarchy(); }
};

TEST_F(RemindersSwitch, IsOnAtFirstAndOffCancelsThePendingOneAndSetsNone) {
  EXPECT_TRUE(ShowsOn());
  ASSERT_TRUE(h.TapIn("Fila Avisos", "Interruptor"));
  EXPECT_FALSE(ShowsOn());
  // The key is stored the other way round: 1 means no reminders, and a store without the key reads
  // as on.
  EXPECT_EQ(h.Prefs().GetInt(keys::sinAvisos), 1);
  EXPECT_TRUE(h.Platform().pending.empty()) << "the reminder from an earlier visit is cancelled";
  h.GetEngine().SetPaused(true);
  EXPECT_TRUE(h.Platform().pending.empty()) << "leaving sets none";
  // Calls the reminder set after a game directly, which spares playing a whole game to reach it.
  h.Find("Menu")->Add<Notificacion>().Notifi();
  EXPECT_TRUE(h.Platform().pending.empty()) << "nor the one after a game";
}

TEST_F(RemindersSwitch, OnAgainSetsTheReminderOnLeaving) {
  // The first tap turns the reminders off and the second turns them on again.
  ASSERT_TRUE(h.TapIn("Fila Avisos", "Interruptor"));
  ASSERT_TRUE(h.TapIn("Fila Avisos", "Interruptor"));
  EXPECT_TRUE(ShowsOn());
  // Turning them on removes the key and does not store a 0, so the store looks as if the switch
  // had not been touched.
  EXPECT_EQ(h.Prefs().Values().count("sinAvisos"), 0u) << "back to what a fresh store reads";
  h.GetEngine().SetPaused(true);
  EXPECT_EQ(h.Platform().pending.size(), 1u);
}

// A browser sets no reminders: its row says so instead of a switch to tap; a device that sets them shows
// the switch and no note.
class RemindersRow : public ::testing::TestWithParam<bool> {};

TEST_P(RemindersRow, ShowsTheSwitchOnlyWhereTheDeviceSetsReminders) {
  const bool available = GetParam();
  Harness h;
  // Set before the menu loads, so the row finds the device's answer from the start.
  h.Platform().remindersAvailable = available;
  LoadMenu(h);
  h.Find("Panel Settings")->SetActive(true);
  h.Frame();
  ASSERT_TRUE(h.Tap("Mas Ajustes"));
  h.Frame();
  // Switch and note are each checked in both cases, so exactly one of them shows whatever the
  // device can do.
  EXPECT_EQ(h.Find("Fila Avisos")->Find("Interruptor")->ActiveInHierarchy(), available);
  EXPECT_EQ(h.Find("Fila Avisos")->Find("Sin Avisos")->ActiveInHierarchy(), !available);
}

// Runs the test with false and with true, and names the two runs Browser and Desktop in the test
// report.
INSTANTIATE_TEST_SUITE_P(Devices, RemindersRow, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Desktop" : "Browser"; });
