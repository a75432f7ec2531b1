#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WavFile.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

namespace {

// A second of a tone at the mixer's rate, as a file of `seconds` length.
std::string ToneFile(const TempDir& dir, const std::string& name, double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(22050 * seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 50) * 400 - 10000);
  std::string path = (dir.Path() / name).string();
  EXPECT_TRUE(engine::WriteMonoWav(path, samples, 22050));
  return path;
}

class SdlAudioMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSdlForTests();
    if (!audio.Open()) GTEST_SKIP() << "no mixer, even on the dummy driver";
  }
  TempDir dir;
  engine::SdlAudio audio;
};

}  // namespace

TEST_F(SdlAudioMemory, AShortClipIsDecodedOnItsFirstPlayAndReleasedWithItsScene) {
  std::size_t before = engine::SdlAudio::LiveBytes();
  auto clip = audio.LoadClip(ToneFile(dir, "tick.wav", 0.5));
  ASSERT_TRUE(clip);
  EXPECT_EQ(engine::SdlAudio::LiveBytes(), before) << "nothing decoded before it plays";
  int voice = audio.Play(clip, false, 1);
  ASSERT_GE(voice, 0);
  EXPECT_GT(engine::SdlAudio::LiveBytes(), before);
  // The scene is left: its sound source stops the voice and lets the clip go.
  std::weak_ptr<engine::AudioClip> kept = clip;
  audio.Stop(voice);
  clip.reset();
  EXPECT_TRUE(kept.expired()) << "the mixer no longer holds a stopped clip";
  EXPECT_EQ(engine::SdlAudio::LiveBytes(), before);
}

TEST_F(SdlAudioMemory, ALongClipIsStreamedNotDecoded) {
  std::size_t before = engine::SdlAudio::LiveBytes();
  auto music = audio.LoadClip(ToneFile(dir, "music.wav", 14));
  ASSERT_TRUE(music);
  EXPECT_NEAR(music->Length(), 14, 0.1);
  int voice = audio.Play(music, true, 0.5f);
  ASSERT_GE(voice, 0);
  EXPECT_TRUE(audio.IsPlaying(voice));
  EXPECT_EQ(engine::SdlAudio::LiveBytes(), before);
  audio.Stop(voice);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(SdlAudioMemory, AMissingFileIsNoClip) { EXPECT_FALSE(audio.LoadClip((dir.Path() / "none.wav").string())); }

// A short sound is read when it first plays, and the file may have changed since the clip was made (an
// install updated under a running game, another resource folder): a pipe held the game, a longer file
// was decoded whole whatever its size.
struct ChangedSound {
  const char* what;
  std::function<void(const TempDir& dir, const std::string& path)> change;
};

void PrintTo(const ChangedSound& c, std::ostream* os) { *os << c.what; }

class SdlAudioChangedFile : public SdlAudioMemory, public ::testing::WithParamInterface<ChangedSound> {};

TEST_P(SdlAudioChangedFile, IsNoSoundAtItsFirstPlay) {
  std::string path = ToneFile(dir, "tick.wav", 0.5);
  auto clip = audio.LoadClip(path);
  ASSERT_TRUE(clip);
  std::filesystem::remove(path);
  GetParam().change(dir, path);
  EXPECT_LT(audio.Play(clip, false, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, SdlAudioChangedFile,
    ::testing::Values(ChangedSound{"by a pipe", [](const TempDir&, const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
                      ChangedSound{"by a longer sound", [](const TempDir& dir, const std::string& path) {
                                     std::filesystem::rename(ToneFile(dir, "long.wav", 14), path);
                                   }}));

TEST_F(SdlAudioMemory, APipeIsNoClip) {
  std::string path = (dir.Path() / "music.wav").string();
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(audio.LoadClip(path));
}
