/*
 * Checks the small rules that the scenes share: which language a list of locales selects, which
 * preference keys exist and their type, which family a mode belongs to, and how fast game time
 * runs. The first three are plain lookups. The clock tests build tiny scenes in a TestEngine and
 * step frames by hand, because ClockSpeed acts on the engine's clock once frames run and that
 * clock outlives the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "game-state/ClockSpeed.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "tests/support/TestEngine.h"

// The locales stand in order of preference, and the list may be empty.
struct LocaleCase {
  std::vector<std::string> locales;
  GameLanguage expected;
};

class LanguageTable : public ::testing::TestWithParam<LocaleCase> {};

// locales (most preferred first) -> game language
TEST_P(LanguageTable, ByLanguageAlone) { EXPECT_EQ(LanguageFromLocales(GetParam().locales), GetParam().expected); }

// The first locale that names a language decides, even when the game lacks it: {"nl_NL", "en"}
// gives None and never reaches "en". "C", "C.UTF-8", "POSIX" and "" name no language and are
// passed over, so {"C.UTF-8", "de_DE"} gives German. When nothing is left the answer is English.
// Region, encoding, modifier and letter case make no difference.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageTable,
    ::testing::Values(LocaleCase{{"pt_BR.UTF-8"}, GameLanguage::Portuguese},
                      LocaleCase{{"pt-PT"}, GameLanguage::Portuguese},
                      LocaleCase{{"es_MX.UTF-8@euro"}, GameLanguage::Spanish},
                      LocaleCase{{"EN"}, GameLanguage::English},
                      LocaleCase{{"fr_CA"}, GameLanguage::French}, LocaleCase{{"it"}, GameLanguage::Italian},
                      LocaleCase{{"id_ID"}, GameLanguage::Indonesian},
                      LocaleCase{{"ru_RU.UTF-8"}, GameLanguage::Russian},
                      LocaleCase{{"de_AT"}, GameLanguage::German},
                      LocaleCase{{"ca_ES"}, GameLanguage::None}, LocaleCase{{"ja_JP"}, GameLanguage::None},
                      LocaleCase{{"nl_NL", "en"}, GameLanguage::None},
                      LocaleCase{{"C.UTF-8", "de_DE"}, GameLanguage::German},
                      LocaleCase{{"C", "POSIX", ""}, GameLanguage::English},
                      LocaleCase{{}, GameLanguage::English}));

TEST(Keys, KindsFollowTheKeyTable) {
  using keys::Kind;
  // These keys hold numbers; the ones in the next loop hold text, including "OldTime".
  for (auto key : {"Modo", "Rondasf", "playerb", "xprefM", "califi", "countRound"})
    EXPECT_EQ(keys::KindOf(key), Kind::Int) << key;
  for (auto key : {"j1", "j15", "V3", "R120", "H2", "M9", "Reto10", "Veto1", "RetoP15", "VerdadP1", "RetoPA3",
                   "VerdadPA15", "OldTime"})
    EXPECT_EQ(keys::KindOf(key), Kind::String) << key;
  // Numbered keys have limits of their own: "VerdadP15" is known, while "Reto" stops at 10.
  // Numbers start at 1 and take no leading zero.
  EXPECT_TRUE(keys::IsKnown("VerdadP15"));
  EXPECT_FALSE(keys::IsKnown("Reto11")) << "the prompt form has ten dare fields";
  EXPECT_FALSE(keys::IsKnown("j0"));
  EXPECT_FALSE(keys::IsKnown("j01"));
  EXPECT_FALSE(keys::IsKnown("modo")) << "keys are case-sensitive";
}

TEST(Modes, FamiliesOfModesAndMixSlots) {
  EXPECT_EQ(FamilyOfMode(mode::Locos), Family::Borrachos);
  EXPECT_EQ(FamilyOfMode(mode::Suaves), Family::Secreto);
  // An empty result means that the mode has no family of its own. Numbers outside the modes, such
  // as 9 and -1, must give the same and not a default family.
  EXPECT_FALSE(FamilyOfMode(mode::Anadir));
  EXPECT_FALSE(FamilyOfMode(mode::Mix));
  EXPECT_FALSE(FamilyOfMode(9));
  EXPECT_FALSE(FamilyOfMode(-1));
  EXPECT_EQ(FamilyOfMixSlot(2), Family::Secreto);
  EXPECT_EQ(FamilyOfMixSlot(4), Family::Borrachos);
  EXPECT_EQ(FamilyOfMixSlot(6), Family::S);
}

namespace {
// Records that a delayed call has arrived, so the test can tell on which side of a frame it came.
struct Alarm : engine::Behaviour {
  bool rang = false;
  void Ring() { rang = true; }
};
}  // namespace

TEST(GameClock, TheClockComponentMakesGameTimeFourTimesFaster) {
  TestEngine t;
  Alarm* alarm = nullptr;
  t.Register(1, [&](engine::Scene& s) {
    s.Root().AddChild("Clock").Add<ClockSpeed>();
    alarm = &s.Root().AddChild("Alarm").Add<Alarm>();
  });
  t.Load(1);
  EXPECT_EQ(t.engine.Clock().timeScale, 1.0f) << "real time until the component has run";
  // This frame lets the component run. It comes before the Invoke, so its 0.1 seconds do not count
  // towards the alarm.
  t.Frames(1, 0.1);
  EXPECT_EQ(t.engine.Clock().timeScale, 4.0f);
  alarm->Invoke(&Alarm::Ring, 20.0);
  // 298 frames are about 4.97 real seconds, or 19.87 game seconds at four times the speed, just
  // short of 20. Two more frames make 300, which is 5 real and 20 game seconds.
  t.Frames(298, 1.0 / 60);
  EXPECT_FALSE(alarm->rang) << "not before 5 real seconds";
  t.Frames(2, 1.0 / 60);
  EXPECT_TRUE(alarm->rang) << "20 game seconds are 5 real seconds";
}

TEST(GameClock, AScaleSetElsewhereIsLeftAlone) {
  TestEngine t;
  t.Register(1, [](engine::Scene& s) { s.Root().AddChild("Clock").Add<ClockSpeed>(); });
  // Set before the load, so the component finds a scale other than 1 when it first runs.
  t.engine.Clock().timeScale = 2.0f;
  t.Load(1);
  t.Frames(10);
  EXPECT_EQ(t.engine.Clock().timeScale, 2.0f);
  // Zero is a separate case: a component that restored its speed on a later frame would end a
  // pause.
  t.engine.Clock().timeScale = 0.0f;
  t.Frames(1);
  EXPECT_EQ(t.engine.Clock().timeScale, 0.0f) << "a paused clock stays paused";
}

TEST(GameClock, TheScaleSurvivesSceneLoads) {
  TestEngine t;
  t.Register(1, [](engine::Scene& s) { s.Root().AddChild("Clock").Add<ClockSpeed>(); });
  // The second scene has no ClockSpeed, so the 4 seen after the change can only have been kept by
  // the engine's clock.
  t.Register(2, [](engine::Scene&) {});
  t.Load(1);
  t.Frames(1);
  t.engine.Scenes().Load(2);
  t.Frames(2);
  EXPECT_EQ(t.engine.Clock().timeScale, 4.0f);
}
