/*
 * Checks the settings card through its controls: rounds, vibration, fair turns, sound, closing and
 * layout. Each test builds a Settings, which fills the preference store, loads a small scene with
 * the music objects and the card, and opens the card. The tests then tap controls by object name
 * and compare the texts shown, the stored values and what the test platform recorded as played or
 * vibrated. The stored values must be in place before the scene loads, so a different starting
 * state needs a new Settings.
 */
#include <gtest/gtest.h>

#include "BrindaliaVersion.h"
#include "audio/SettingsPanel.h"
#include "audio/SoundObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kSettingsScene = 9;

// The settings card as a menu shows it: the music objects in the scene, the card opened.
struct Settings {
  // Declared first because the constructor builds it with the language before its body writes to
  // the store.
  Harness h;
  explicit Settings(int rounds, int vibrate = 1, int sound = 1, std::string language = "en_US")
      : h(Harness::Options{std::move(language)}) {
    h.Prefs().SetInt(keys::Rondasf, rounds);
    h.Prefs().SetInt(keys::vivrate, vibrate);
    h.Prefs().SetInt(keys::SoundStado, sound);
    h.Prefs().SetInt(keys::Inicio, 1);
    h.GetEngine().Scenes().Register(kSettingsScene, [](engine::Scene& s) {
      AddBackgroundSound(s.Root());
      BuildSettingsPanel(s.Root());
    });
    h.Load(kSettingsScene);
    h.Frames(2);
    // Noted before the card is opened on the next line; by the time a test's own steps run, the
    // card is already showing.
    hiddenAtFirst = !h.Visible("Panel Settings");
    h.Find("Panel Settings")->SetActive(true);
    h.Frames(2);
  }
  bool hiddenAtFirst = false;
  int Rounds() { return h.Prefs().GetInt(keys::Rondasf); }
  // A failed press ends this loop but not the calling test, whose later checks still run. The
  // message counts presses from 1.
  void TapTimes(const char* control, int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(h.Tap(control)) << control << " press " << i + 1;
  }
};

}  // namespace

TEST(SettingsRounds, PlusTurnsUnusableOnlyWhenPressedAtFiftyAndMinusBringsItBack) {
  Settings s(10);
  ASSERT_EQ(s.h.Text("txtNum"), "10");
  // From 10, forty presses land exactly on 50, so the limit is reached without yet being pressed
  // against.
  s.TapTimes("masbt", 40);
  EXPECT_EQ(s.Rounds(), 50);
  EXPECT_EQ(s.h.Text("txtNum"), "50");

  EXPECT_TRUE(s.h.Tap("masbt")) << "plus is still usable at 50 until it is pressed there";
  EXPECT_EQ(s.Rounds(), 50);
  EXPECT_EQ(s.h.Text("txtNum"), "50");
  EXPECT_FALSE(s.h.Tap("masbt")) << "pressed at 50, plus has become unusable";

  EXPECT_TRUE(s.h.Tap("menosbt"));
  EXPECT_EQ(s.Rounds(), 49);
  EXPECT_EQ(s.h.Text("txtNum"), "49");
  EXPECT_TRUE(s.h.Tap("masbt")) << "below 50 plus is usable again";
  EXPECT_EQ(s.Rounds(), 50);
}

TEST(SettingsRounds, MinusTurnsUnusableOnlyWhenPressedAtFive) {
  // One press from 6 reaches the lower limit, and the second press is the one made at it.
  Settings s(6);
  EXPECT_TRUE(s.h.Tap("menosbt"));
  EXPECT_EQ(s.Rounds(), 5);
  EXPECT_EQ(s.h.Text("txtNum"), "5");
  EXPECT_TRUE(s.h.Tap("menosbt")) << "minus is still usable at 5 until it is pressed there";
  EXPECT_EQ(s.Rounds(), 5);
  EXPECT_FALSE(s.h.Tap("menosbt"));
  EXPECT_TRUE(s.h.Tap("masbt"));
  EXPECT_EQ(s.Rounds(), 6);
  EXPECT_TRUE(s.h.Tap("menosbt")) << "above 5 minus is usable again";
}

struct StoredRounds {
  int stored, shown;
};

// Opens the card on stored counts inside and outside 5..50. Zero stands for a count never written
// and becomes 10, not the nearest limit; other values outside go to the limit on their side, so 3
// becomes 5 and 75 becomes 50.
class SettingsStoredRounds : public testing::TestWithParam<StoredRounds> {};

// A count the controls can never reach would let them walk out of 5..50; it is brought into range.
TEST_P(SettingsStoredRounds, OpensWithinTheControlsRange) {
  Settings s(GetParam().stored);
  EXPECT_EQ(s.h.Text("txtNum"), std::to_string(GetParam().shown));
  // The store is checked as well as the text: correcting only what is shown would leave the wrong
  // count for the rest of the game to read.
  EXPECT_EQ(s.Rounds(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsStoredRounds,
                         testing::Values(
                             //         stored  shown
                             StoredRounds{10, 10}, StoredRounds{5, 5}, StoredRounds{50, 50},
                             StoredRounds{0, 10},  // never written: the first value
                             StoredRounds{3, 5}, StoredRounds{-4, 5}, StoredRounds{75, 50}));

TEST(SettingsVibration, SwitchingOnVibratesAsConfirmationAndSwitchingOffDoesNot) {
  Settings s(10, /*vibrate=*/0);
  EXPECT_EQ(s.h.Text("txtVibrate"), "Off");
  EXPECT_FALSE(s.h.Tap("btvibrateN")) << "the switch-off control is unusable while vibration is off";
  EXPECT_TRUE(s.h.Platform().vibrations.empty());

  EXPECT_TRUE(s.h.Tap("btvibrateM"));
  // Compares the whole list, so a second vibration would fail as surely as a missing one.
  EXPECT_EQ(s.h.Platform().vibrations, std::vector<std::int64_t>{55});
  EXPECT_EQ(s.h.Prefs().GetInt(keys::vivrate), 1);
  EXPECT_EQ(s.h.Text("txtVibrate"), "On");
  // Only the control for the other state is usable, so switching on twice is refused and cannot
  // vibrate again.
  EXPECT_FALSE(s.h.Tap("btvibrateM"));

  EXPECT_TRUE(s.h.Tap("btvibrateN"));
  EXPECT_EQ(s.h.Platform().vibrations.size(), 1u) << "switching off is silent";
  EXPECT_EQ(s.h.Prefs().GetInt(keys::vivrate), 0);
  EXPECT_EQ(s.h.Text("txtVibrate"), "Off");
}

// locale -> the vibration's state off, then on (before: "On" and "Off" in every language)
struct OnOffCase {
  const char* locale;
  const char* off;
  const char* on;
};

class SettingsVibrationWords : public ::testing::TestWithParam<OnOffCase> {};

// The word is read before and after one tap on the same card, so it has to be right when the card
// opens and also when the state changes.
TEST_P(SettingsVibrationWords, SayTheStateInTheGameLanguage) {
  Settings s(10, /*vibrate=*/0, 1, GetParam().locale);
  EXPECT_EQ(s.h.Text("txtVibrate"), GetParam().off);
  ASSERT_TRUE(s.h.Tap("btvibrateM"));
  EXPECT_EQ(s.h.Text("txtVibrate"), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsVibrationWords,
                         ::testing::Values(OnOffCase{"de_DE", "Aus", "An"}, OnOffCase{"ru_RU", "Выкл.", "Вкл."},
                                           OnOffCase{"fr_FR", "Non", "Oui"}, OnOffCase{"en_US", "Off", "On"}));

// Fair turns: on until switched off, kept as "turnosAzar" (1: off), the switch showing the state.
TEST(SettingsFairTurns, TheSwitchKeepsTheChoice) {
  Settings s(10);
  EXPECT_TRUE(s.h.Visible("TurnosOn"));
  EXPECT_FALSE(s.h.Visible("TurnosOff"));
  ASSERT_TRUE(s.h.Tap("Turnos Switch"));
  EXPECT_EQ(s.h.Prefs().GetInt(keys::turnosAzar), 1);
  EXPECT_TRUE(s.h.Visible("TurnosOff"));
  ASSERT_TRUE(s.h.Tap("Turnos Switch"));
  EXPECT_EQ(s.h.Prefs().GetInt(keys::turnosAzar), 0);
  EXPECT_TRUE(s.h.Visible("TurnosOn"));
}

TEST(SettingsVibration, AnyNonZeroStoredValueReadsAsOn) {
  // Seven is neither of the two values the controls write. It reads as on, and switching off
  // replaces it with a plain 0.
  Settings s(10, /*vibrate=*/7);
  EXPECT_EQ(s.h.Text("txtVibrate"), "On");
  EXPECT_TRUE(s.h.Tap("btvibrateN"));
  EXPECT_TRUE(s.h.Platform().vibrations.empty());
  EXPECT_EQ(s.h.Prefs().GetInt(keys::vivrate), 0);
}

// One switch has to keep four things in step: the music object, the two state icons and the stored
// value.
TEST(SettingsSound, TheSwitchTurnsTheMusicOffAndOnAndRemembersIt) {
  Settings s(10);
  ASSERT_TRUE(s.h.Visible("Background Music"));
  EXPECT_TRUE(s.h.Visible("SoundOn"));
  EXPECT_FALSE(s.h.Visible("SoundOff"));

  ASSERT_TRUE(s.h.Tap("Sound Switch"));
  EXPECT_FALSE(s.h.Visible("Background Music"));
  EXPECT_FALSE(s.h.Visible("SoundOn"));
  EXPECT_TRUE(s.h.Visible("SoundOff"));
  EXPECT_EQ(s.h.Prefs().GetInt(keys::SoundStado), 0);

  ASSERT_TRUE(s.h.Tap("Sound Switch"));
  EXPECT_TRUE(s.h.Visible("Background Music"));
  EXPECT_TRUE(s.h.Visible("SoundOn"));
  EXPECT_EQ(s.h.Prefs().GetInt(keys::SoundStado), 1);
}

TEST(SettingsSound, ClicksPlayWithTheSoundOff) {
  Settings s(10, 1, /*sound=*/0);
  EXPECT_TRUE(s.h.Visible("SoundOff"));
  EXPECT_FALSE(s.h.Visible("Background Music"));
  // Counted just before the tap, so that sounds played while the card opened are not taken for the
  // click.
  auto before = s.h.Platform().played.size();
  ASSERT_TRUE(s.h.Tap("masbt"));
  ASSERT_EQ(s.h.Platform().played.size(), before + 1);
  // The record holds more than the bare name, so the check looks for the sound's path within it.
  EXPECT_NE(s.h.Platform().played.back().find("sounds/plus.wav"), std::string::npos);
}

TEST(SettingsPanel, StartsHiddenAndEitherCloseControlHidesIt) {
  for (const char* close : {"Close Settings", "Done Settings"}) {
    // A new card for each control, since the first close leaves the card hidden and the other
    // control out of reach.
    Settings s(10);
    EXPECT_TRUE(s.hiddenAtFirst);
    ASSERT_TRUE(s.h.Visible("Panel Settings"));
    EXPECT_TRUE(s.h.Tap(close));
    EXPECT_FALSE(s.h.Visible("Panel Settings")) << close;
    EXPECT_NE(s.h.Platform().played.back().find("sounds/click.wav"), std::string::npos) << close;
  }
}

// A row's caption ends before its controls begin, whatever the language makes of it.
TEST(SettingsLook, EachCaptionStopsShortOfItsRowsControls) {
  Settings s(10);
  for (const char* row : {"Control de rondas", "Control de vibracion"}) {
    engine::Object& r = *s.h.Find(row);
    // As the checks here use them, corner 0 is at the bottom left, corner 1 at the top and corner
    // 2 on the right side, with y growing upwards.
    engine::Vec2 caption[4], control[4];
    r.Child(0)->WorldCorners(caption);  // the caption is the row's first child
    for (auto& child : r.Children()) {
      // Leaves out the caption itself and the children without a button, such as a value's text,
      // which this rule does not cover.
      if (child.get() == r.Child(0) || !child->Get<engine::Button>()) continue;
      child->WorldCorners(control);
      EXPECT_LT(caption[2].x, control[0].x) << row << ": " << child->name;
    }
  }
}

// The footer names the build at a size that fits its line, inside the card and clear of the last control.
TEST(SettingsLook, TheFooterShowsTheVersionClearOfTheDoneControl) {
  Settings s(10);
  EXPECT_EQ(s.h.Text("Version"), std::string("BRINDALIA ") + kBrindaliaVersion);
  engine::Label& label = *s.h.Get<engine::Label>("Version");
  engine::Vec2 box = label.GetObject().Size();
  engine::Fonts fonts;
  // Lays the text out again in the room left inside the padding, taken off on both sides: a box
  // 300 wide with padding 10 leaves 280.
  auto lines = engine::LayoutText(fonts, label.text, label.style, 1.0f, static_cast<int>(box.x - 2 * label.padding),
                                  static_cast<int>(box.y - 2 * label.padding));
  EXPECT_TRUE(lines.fits);
  // Fitting alone would also allow text wrapped over two lines, so the line count is checked
  // separately.
  EXPECT_EQ(lines.lines.size(), 1u);
  engine::Vec2 version[4], done[4], card[4];
  label.GetObject().WorldCorners(version);
  s.h.Find("Done Settings")->WorldCorners(done);
  s.h.Find("Settings Card")->WorldCorners(card);
  // The footer's top edge against the control's bottom edge: the smaller y is the lower one on the
  // screen.
  EXPECT_LT(version[1].y, done[0].y) << "the footer sits under the Done control";
  EXPECT_GT(version[0].y, card[0].y) << "and above the card's bottom edge";
  s.h.SaveScreenshot("settings-footer.png");
}
