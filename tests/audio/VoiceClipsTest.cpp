/*
 * Checks which voice clip plays, when it plays and for which language. Voice builds the control in
 * its own scene and fills its three lists with silent clips whose names give list and index, so
 * the platform's record shows exactly what was chosen. Time is moved by hand: a clip lasts real
 * seconds, while the pause after it runs on the game clock, and the tests pick AdvanceGame or
 * AdvanceReal accordingly. The last test alone loads the shipped clips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/Sounds.h"
#include "audio/VoiceSample.h"
#include "audio/vozIaTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kVoiceScene = 9;

// The voice control in a scene of its own, with lists of 3-second clips named "<list>-<index>".
struct Voice {
  Harness h;
  vozIaTest* voz = nullptr;

  // The builder sets voz while Load runs, so the pointer is usable once the constructor is done.
  // The lists are put in there too, before the two frames run.
  explicit Voice(const std::string& language, int clips = 5) : h(Harness::Options{language}) {
    h.GetEngine().Scenes().Register(kVoiceScene, [this, clips](engine::Scene& s) {
      voz = &BuildVoiceSample(s.Root(), engine::RectLayout::At({0.5f, 0.2f}, {420, 96}));
      voz->espaVoz = Clips("es", clips);
      voz->EngleVoz = Clips("en", clips);
      voz->portleVoz = Clips("pt", clips);
    });
    h.Load(kVoiceScene);
    h.Frames(2);
  }

  vozIaTest::Clips Clips(const std::string& list, int count) {
    vozIaTest::Clips out;
    // 3 * 8000 samples at 8000 a second give three seconds of silence. Every clip is made from the
    // same samples, so only the names tell them apart.
    std::vector<std::int16_t> threeSeconds(3 * 8000, 0);
    for (int i = 0; i < count; ++i)
      out.push_back(h.Platform().Get().audio->ClipFromSamples(threeSeconds, 8000, list + "-" + std::to_string(i)));
    return out;
  }
  const std::vector<std::string>& Played() { return h.Platform().played; }
};

}  // namespace

TEST(VoiceClips, FrenchHidesTheControlAndPlaysNothing) {
  Voice v("fr_FR");
  EXPECT_FALSE(v.h.Visible("btSound"));
  EXPECT_TRUE(v.voz->setClips.empty());
  v.voz->PlayTestVozIa();
  v.voz->PlaySouRegionTitulo();
  v.voz->PlaySouRegionVerdad();
  v.voz->PlaySouRegionReto();
  // Thirty game seconds are more than the 25 a full five-clip sample takes, so a clip that merely
  // started late would be caught too.
  v.h.AdvanceGame(30);
  EXPECT_TRUE(v.Played().empty());
}

struct VoicedLanguage {
  const char* locale;
  const char* list;
};

class VoiceLanguage : public testing::TestWithParam<VoicedLanguage> {};

TEST_P(VoiceLanguage, ShowsTheControlAndPlaysItsOwnList) {
  Voice v(GetParam().locale);
  EXPECT_TRUE(v.h.Visible("btSound"));
  // The dare announcement takes index 2 of the list, and the tap below starts the sample at index
  // 0. Two different indices from one list rule out a lucky match.
  v.voz->PlaySouRegionReto();
  ASSERT_EQ(v.Played().size(), 1u);
  EXPECT_EQ(v.Played().back(), std::string(GetParam().list) + "-2");
  EXPECT_TRUE(v.h.Tap("btSound"));
  EXPECT_EQ(v.Played().back(), std::string(GetParam().list) + "-0");
}

// The regions differ from the es_ES, en_US and pt_PT used in other tests, yet lead to the same
// lists: the language decides, not the region.
INSTANTIATE_TEST_SUITE_P(Languages, VoiceLanguage,
                         testing::Values(VoicedLanguage{"es_MX", "es"}, VoicedLanguage{"en_GB", "en"},
                                         VoicedLanguage{"pt_BR", "pt"}));

TEST(VoiceClips, FiveThreeSecondClipsTakeTwentyFiveGameSeconds) {
  Voice v("es_ES");
  v.voz->PlayTestVozIa();
  EXPECT_EQ(v.Played(), std::vector<std::string>{"es-0"});
  for (int clip = 1; clip < 5; ++clip) {
    // Three seconds of clip and two of pause make a step of five. At 4.9 the next clip must still
    // be waiting; the last 0.1 and one extra frame carry the clock over the edge.
    v.h.AdvanceGame(4.9);
    EXPECT_EQ(v.Played().size(), static_cast<std::size_t>(clip)) << "clip " << clip << " waits for the pause";
    v.h.AdvanceGame(0.1);
    v.h.Frame();
    ASSERT_EQ(v.Played().size(), static_cast<std::size_t>(clip + 1));
    EXPECT_EQ(v.Played().back(), "es-" + std::to_string(clip));
  }
  v.h.AdvanceGame(4.9);
  EXPECT_TRUE(v.voz->PlayingSample()) << "the pause after the last clip belongs to the sample";
  v.h.AdvanceGame(0.2);
  EXPECT_FALSE(v.voz->PlayingSample());
  EXPECT_EQ(v.Played().size(), 5u);
}

TEST(VoiceClips, OnTheFastGameClockEveryClipIsHeardToItsEnd) {
  Voice v("en_US", 2);
  // At four game seconds to a real one, the two-second pause lasts 0.5 real seconds, so the second
  // clip is due at 3.5. The checks fall at 2.9 and 3.6. Timing the clip on the game clock would
  // start the second at 1.25.
  v.h.Clock().timeScale = 4;
  v.voz->PlayTestVozIa();
  v.h.AdvanceReal(2.9);
  EXPECT_EQ(v.Played().size(), 1u) << "a 3-second clip is not cut off after 3 game seconds";
  v.h.AdvanceReal(0.7);  // its 3 real seconds, then the 2-game-second pause
  EXPECT_EQ(v.Played(), (std::vector<std::string>{"en-0", "en-1"}));
}

TEST(VoiceClips, ASingleClipDuringTheSampleReplacesTheClipPlaying) {
  Voice v("es_ES");
  v.voz->PlayTestVozIa();
  v.h.AdvanceGame(1);
  int stopsBefore = v.h.Platform().stops;
  v.voz->PlaySouRegionVerdad();
  EXPECT_EQ(v.Played().back(), "es-1");
  EXPECT_GT(v.h.Platform().stops, stopsBefore) << "the clip of the sample was cut off";
  // This brings the clock to 5.1, just past the sample's own five-second step. The first es-1 is
  // the announcement and the second is the sample's next clip, so the interruption did not shift
  // the sample.
  v.h.AdvanceGame(4.1);
  EXPECT_EQ(v.Played(), (std::vector<std::string>{"es-0", "es-1", "es-1"})) << "the sample goes on";
}

TEST(VoiceClips, PressingAgainStartsTheSampleOverInsteadOfRunningTwo) {
  Voice v("pt_PT");
  v.voz->PlayTestVozIa();
  // By 6 seconds pt-0 and pt-1 have started. The restart plays pt-0 at 6 and pt-1 at 11, and the
  // check comes at 11.1. Had the first run survived, its pt-2 would have appeared at 10.
  v.h.AdvanceGame(6);
  v.voz->PlayTestVozIa();
  v.h.AdvanceGame(5.1);
  EXPECT_EQ(v.Played(), (std::vector<std::string>{"pt-0", "pt-1", "pt-0", "pt-1"}));
}

TEST(VoiceClips, AListTooShortForAnAnnouncementPlaysNothingForIt) {
  // Two clips give indices 0 and 1. The dare needs index 2 and stays silent, while the truth uses
  // index 1, the last one there.
  Voice v("en_US", 2);
  v.voz->PlaySouRegionReto();
  EXPECT_TRUE(v.Played().empty());
  v.voz->PlaySouRegionVerdad();
  EXPECT_EQ(v.Played(), std::vector<std::string>{"en-1"});
}

TEST(VoiceClips, TheShippedClipsHoldTheAnnouncementsAndASample) {
  Harness h;  // sets the art folder
  engine::SdlAudio audio;
  engine::Platform platform;
  platform.audio = &audio;
  for (const char* code : {"es", "en", "pt"}) {
    auto clips = LoadVoiceClips(platform, code);
    ASSERT_GE(clips.size(), 5u) << code;
    for (auto& clip : clips) {
      ASSERT_NE(clip, nullptr);
      EXPECT_GT(clip->Length(), 0.2f) << clip->Name();
      EXPECT_LT(clip->Length(), 3.0f) << clip->Name();
    }
  }
  // A language without clips gives an empty list, not a list of null clips.
  EXPECT_TRUE(LoadVoiceClips(platform, "fr").empty());
}
