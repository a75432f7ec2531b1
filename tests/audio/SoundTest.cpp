/*
 * Checks how the stored sound setting decides whether background sound starts, how clicks are
 * played, and that the named sounds load at a sensible length. The scene tests store their
 * preferences first, load a scene and run two frames, then read the preferences, the visible
 * objects and the platform's record of played sounds. The ShippedSound tests bypass the scene and
 * load clips through an SdlAudio of their own.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>

#include "audio/BackgrounMusic.h"
#include "game-ui/SoundClick.h"
#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "audio/Soundstado.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Theme.h"
#include "game-state/Keys.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kSoundScene = 9;

// Matches part of the recorded name, so a folder in front of the file does not matter. With
// nothing played it returns false.
bool Played(Harness& h, const std::string& file) {
  auto& p = h.Platform().played;
  return std::any_of(p.begin(), p.end(), [&](const std::string& n) { return n.find(file) != std::string::npos; });
}

// A scene of a lone sound default, driving its own object "Own Sound".
void LoadLoneDefault(Harness& h) {
  h.GetEngine().Scenes().Register(kSoundScene, [](engine::Scene& s) {
    engine::Object& own = s.Root().AddChild("Own Sound");
    // Switched off from the start, so that finding it visible later shows the default turned it
    // on.
    own.SetActive(false);
    s.Root().AddChild("Default").Add<Soundstado>().BackgroundSound = &own;
  });
  h.Load(kSoundScene);
  h.Frames(2);
}

void LoadSoundObjects(Harness& h) {
  h.GetEngine().Scenes().Register(kSoundScene, [](engine::Scene& s) { AddBackgroundSound(s.Root()); });
  h.Load(kSoundScene);
  h.Frames(2);
}

// The first two values are stored before the start and the rest are expected after it, in two
// separate scenes. ownSoundOn and musicOn part ways only in the fresh-install row.
struct SoundStart {
  int inicio, soundStado;  // as stored before the scene starts
  int storedAfter;
  bool ownSoundOn;         // a lone default's own background sound
  bool musicOn;            // the scene's music, from the sound objects
};

class SoundDefault : public testing::TestWithParam<SoundStart> {};

TEST_P(SoundDefault, FollowsTheStoredSettingAndWritesTheFirstStartDefault) {
  const SoundStart& c = GetParam();
  // The lone default and the full scene each get a Harness and store the row's values for
  // themselves, since the first start may already have turned a stored 0 into 1.
  Harness lone;
  lone.Prefs().SetInt(keys::Inicio, c.inicio);
  lone.Prefs().SetInt(keys::SoundStado, c.soundStado);
  LoadLoneDefault(lone);
  EXPECT_EQ(lone.Prefs().GetInt(keys::SoundStado), c.storedAfter);
  EXPECT_EQ(lone.Visible("Own Sound"), c.ownSoundOn);

  Harness scene;
  scene.Prefs().SetInt(keys::Inicio, c.inicio);
  scene.Prefs().SetInt(keys::SoundStado, c.soundStado);
  LoadSoundObjects(scene);
  EXPECT_EQ(scene.Prefs().GetInt(keys::SoundStado), c.storedAfter);
  EXPECT_EQ(scene.Visible(kBackgroundMusicObject), c.musicOn);
  // The object being switched on and its file being played are checked separately, and both must
  // agree with the row.
  EXPECT_EQ(Played(scene, "sounds/music.wav"), c.musicOn);
}

// With Inicio at 1 a stored 0 stays 0, so the default of 1 is written only on a first start. The
// stored 2 counts as off but is not rewritten.
INSTANTIATE_TEST_SUITE_P(Starts, SoundDefault,
                         testing::Values(
                             //        Inicio SoundStado  after  own sound  music
                             SoundStart{0, 0, 1, false, true},  // fresh install: the music still plays at once
                             SoundStart{0, 1, 1, true, true},
                             SoundStart{1, 0, 0, false, false},  // switched off by the player
                             SoundStart{1, 1, 1, true, true},
                             SoundStart{1, 2, 2, false, false}));  // anything but 1 is off

TEST(SoundDefault, OnAFreshInstallTheLoneDefaultsOwnSoundWaitsForTheNextStart) {
  Harness h;
  LoadLoneDefault(h);
  EXPECT_EQ(h.Prefs().GetInt(keys::SoundStado), 1);
  EXPECT_FALSE(h.Visible("Own Sound"));
  // Loading again in the same Harness keeps the preferences, so this start finds the 1 written by
  // the first and shows the object.
  h.Load(kSoundScene);
  h.Frames(2);
  EXPECT_TRUE(h.Visible("Own Sound"));
}

TEST(SoundObjects, TheMusicLoopsAndTheClickPlaysOnDemand) {
  Harness h;
  h.Prefs().SetInt(keys::SoundStado, 1);
  h.Prefs().SetInt(keys::Inicio, 1);
  // Filled in when Load runs the scene builder, so it is null until then. The builder holds a
  // reference to it, so the variable has to outlive the load.
  SoundClick* click = nullptr;
  h.GetEngine().Scenes().Register(kSoundScene, [&click](engine::Scene& s) {
    AddBackgroundSound(s.Root());
    click = &AddSoundClick(s.Root());
  });
  h.Load(kSoundScene);
  h.Frames(2);
  auto* music = h.Get<engine::AudioSource>(kBackgroundMusicObject);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
  // The music accounts for one sound, so the two clicks below must make three. They come with no
  // frame between them and neither may swallow the other.
  EXPECT_EQ(h.Platform().played.size(), 1u);

  ASSERT_NE(click, nullptr);
  click->Reproducir();
  click->Reproducir();
  ASSERT_EQ(h.Platform().played.size(), 3u);
  EXPECT_NE(h.Platform().played.back().find("sounds/click.wav"), std::string::npos);
}

// The shipped files, read by the real mixer on the silent driver.
class ShippedSound : public testing::TestWithParam<std::string_view> {};

TEST_P(ShippedSound, LoadsAsAShortClip) {
  Harness h;  // sets the art folder
  // Declared before the platform and the clip that depend on it, so it is destroyed after both.
  engine::SdlAudio audio;
  ASSERT_TRUE(audio.Open());
  engine::Platform platform;
  platform.audio = &audio;
  auto clip = LoadSound(platform, GetParam());
  ASSERT_NE(clip, nullptr) << GetParam();
  // Compares the text of the names. Only the music gets the range of 20 to 40 seconds; the other
  // sounds must lie between 0.05 and 4.
  bool music = GetParam() == sound::Music;
  EXPECT_GT(clip->Length(), music ? 20.0f : 0.05f);
  EXPECT_LT(clip->Length(), music ? 40.0f : 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Names, ShippedSound,
                         testing::Values(sound::Click, sound::Tick, sound::Stop, sound::Plus, sound::Minus,
                                         sound::NameChange, sound::Final, sound::Spin, sound::Music));

TEST(ShippedSound, AMissingNameGivesNoClipAndALogLine) {
  Harness h;
  engine::SdlAudio audio;
  engine::Platform platform;
  platform.audio = &audio;
  // A missing sound must come back as null and not stop the caller; the log line is what tells
  // which name was asked for.
  EXPECT_EQ(LoadSound(platform, "no-such-sound"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("no-such-sound"));
}

}  // namespace
