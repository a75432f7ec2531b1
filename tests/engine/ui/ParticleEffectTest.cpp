/*
 * Checks the life of a particle effect: a burst that dies out, a steady rate that ends by duration
 * or Stop, and random draws kept apart from the game's. Confetti gives each test a fresh engine
 * with one effect, set up before Play and then moved on frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/ParticleEffect.h"
#include "tests/support/TestEngine.h"

namespace {

struct Confetti {
  TestEngine t;
  engine::ParticleEffect* fx = nullptr;
  Confetti() {
    t.Register(0, [this](engine::Scene& s) { fx = &s.Root().AddChild("Confetti").Add<engine::ParticleEffect>(); });
    t.Load(0);
  }
  // Sixty frames make a second at time scale 1. Adding 0.5 rounds to the nearest frame, so a
  // product just below a whole number does not lose one.
  void Seconds(double s) { t.Frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace

TEST(Particles, ABurstEmitsAtOnceAndDiesOut) {
  Confetti c;
  c.fx->burst = 60;
  c.fx->lifetime = {1.0f, 2.0f};
  EXPECT_FALSE(c.fx->IsPlaying());
  c.fx->Play();
  EXPECT_EQ(c.fx->Alive(), 60u);
  c.Seconds(0.9);
  EXPECT_EQ(c.fx->Alive(), 60u) << "none has reached its shortest life";
  // The steps add up to 0.9, 1.5 and 2.1 seconds, which is before, within and after the lifetimes
  // of 1 to 2 seconds.
  c.Seconds(0.6);
  EXPECT_GT(c.fx->Alive(), 0u);
  EXPECT_LT(c.fx->Alive(), 60u) << "some are gone, some still fall";
  c.Seconds(0.6);
  EXPECT_EQ(c.fx->Alive(), 0u);
  EXPECT_FALSE(c.fx->IsPlaying()) << "a burst ends by itself";
}

TEST(Particles, ARateEmitsOnGameTimeForItsDurationOrUntilStopped) {
  Confetti c;
  c.t.engine.Clock().timeScale = 4;
  c.fx->burst = 0;
  c.fx->rate = 20;
  c.fx->duration = 1;
  c.fx->lifetime = {10, 10};
  c.fx->Play();
  c.t.Frames(15);  // one game second
  EXPECT_NEAR(static_cast<double>(c.fx->Alive()), 20, 1);
  c.t.Frames(15);
  EXPECT_NEAR(static_cast<double>(c.fx->Alive()), 20, 1) << "emission ended with its duration";

  // Removes the 20 particles of the first run, which live 10 seconds and would otherwise be
  // counted again.
  c.fx->Clear();
  // A duration of 0 sets no end: 30 frames are 2 game seconds, giving 2 × 20 = 40 particles.
  c.fx->duration = 0;
  c.fx->Play();
  c.t.Frames(30);
  EXPECT_NEAR(static_cast<double>(c.fx->Alive()), 40, 1);
  c.fx->Stop();
  c.t.Frames(30);
  EXPECT_NEAR(static_cast<double>(c.fx->Alive()), 40, 1) << "stopping ends the emission, not the particles";
  EXPECT_TRUE(c.fx->IsPlaying());
}

TEST(Particles, NeverDrawFromTheGamesRandomNumbers) {
  Confetti c;
  engine::Random same(1234);  // the seed TestEngine gives the engine
  // A draw by the effect from this generator would use up the scripted 3 or move the seeded
  // sequence on, and the checks below look for both.
  c.t.engine.Rand().Script({3});
  c.fx->burst = 200;
  c.fx->rate = 50;
  c.fx->Play();
  c.Seconds(2);
  EXPECT_EQ(c.t.engine.Rand().ScriptLeft(), 1u) << "the scripted draw is still waiting for the game";
  EXPECT_EQ(c.t.engine.Rand().Range(0, 10), 3);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(c.t.engine.Rand().Range(0, 1000000), same.Range(0, 1000000)) << "the seeded sequence is untouched";
}
