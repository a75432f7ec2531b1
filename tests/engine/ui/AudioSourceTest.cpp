/*
 * Follows an audio source from play to stop by reading what the test platform recorded: the clip
 * names played, in order, and a running count of voices stopped. The counts build up through the
 * test, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/ui/AudioSource.h"
#include "tests/support/TestEngine.h"

TEST(AudioSource, PlaysAndStopsOnTheHeadlessPlatform) {
  TestEngine t;
  engine::AudioSource *click = nullptr, *music = nullptr, *silent = nullptr;
  t.Register(0, [&](engine::Scene& s) {
    click = &s.Root().AddChild("Click").Add<engine::AudioSource>();
    click->clip = t.platform.Get().audio->LoadClip("click.wav");
    engine::Object& musicObj = s.Root().AddChild("Music");
    // Hidden before the source is added, so loading the scene gives play on awake no occasion to
    // start.
    musicObj.SetActive(false);
    music = &musicObj.Add<engine::AudioSource>();
    music->clip = t.platform.Get().audio->LoadClip("music.ogg");
    music->loop = true;
    music->playOnAwake = true;
    silent = &s.Root().AddChild("Silent").Add<engine::AudioSource>();
  });
  t.Load(0);
  EXPECT_TRUE(t.platform.played.empty()) << "nothing plays by itself";

  click->Play();
  click->Play();
  EXPECT_EQ(t.platform.played, (std::vector<std::string>{"click.wav", "click.wav"}));
  EXPECT_EQ(t.platform.stops, 1) << "playing again stops the voice it had first";
  click->Stop();
  click->Stop();
  EXPECT_EQ(t.platform.stops, 2) << "stopping twice stops once";

  silent->Play();
  EXPECT_EQ(t.platform.played.size(), 2u) << "a source without a clip plays nothing";

  music->GetObject().SetActive(true);
  t.Frames(1);
  EXPECT_EQ(t.platform.played.back(), "music.ogg") << "play on awake plays when its object shows";
  music->GetObject().SetActive(false);
  EXPECT_EQ(t.platform.stops, 3) << "and stops when it hides";
  music->GetObject().SetActive(true);
  EXPECT_EQ(t.platform.played.back(), "music.ogg");
  // Two clicks and two starts of the music; the last name alone could not tell the second start
  // from the first.
  EXPECT_EQ(t.platform.played.size(), 4u);
}
