#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/AmbientHold.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleEffect.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Something the scene holds that may want a frame later, and how long the loop may then sleep.
struct Idle {
  const char* name;
  std::function<void(engine::Object&, engine::Engine&)> add;
  double low, high;  // real seconds IdleFor may answer, after a frame at a time scale of 4
};

struct Waiter : engine::Behaviour {
  std::function<engine::Routine(Waiter&)> body;
  void Start() override { StartRoutine(body(*this)); }
};

// Posts a task to the main thread during its frame, as a platform's answer arrives.
struct Poster : engine::Behaviour {
  void Update() override { GetEngine().Post([] {}); }
};

class LoopSleep : public ::testing::TestWithParam<Idle> {};

TEST_P(LoopSleep, LastsUntilTheNextThingThatNeedsAFrame) {
  TestEngine t;
  t.Register(0, [](engine::Scene&) {});
  engine::Scene& s = t.Load(0);
  t.engine.Clock().timeScale = 4;
  GetParam().add(s.Root().AddChild("Thing"), t.engine);
  t.Frames(1);
  double idle = t.engine.IdleFor();
  EXPECT_GE(idle, GetParam().low);
  EXPECT_LE(idle, GetParam().high);
}

engine::AnimationClip Pulse() {
  engine::AnimationClip c;
  c.wrap = engine::AnimationClip::Wrap::PingPong;
  c.tweens = {engine::Tween::Scale(1, 1.05f, 2.4f)};
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Things, LoopSleep,
    ::testing::Values(
        // name                 what the scene holds                                          sleep from, to
        Idle{"Nothing", [](engine::Object&, engine::Engine&) {}, kNever, kNever},
        Idle{"DelayedCall",
             [](engine::Object& o, engine::Engine&) { o.Add<Waiter>().Invoke([] {}, 2.0); },  // game seconds
             0.48, 0.5},
        Idle{"TimedWait",
             [](engine::Object& o, engine::Engine&) {
               o.Add<Waiter>().body = [](Waiter& w) -> engine::Routine { co_await w.Wait(1.0); };
             },
             0.24, 0.25},
        Idle{"PolledWait",
             [](engine::Object& o, engine::Engine&) {
               o.Add<Waiter>().body = [](Waiter&) -> engine::Routine { co_await engine::Behaviour::Until([] { return false; }); };
             },
             0, 0},
        Idle{"Tween", [](engine::Object& o, engine::Engine&) {
               auto& a = o.Add<engine::Animation>();
               a.AddClip(Pulse());
               a.playOnStart = true;
             }, 0, 0},
        Idle{"AmbientTween", [](engine::Object& o, engine::Engine&) {
               auto& a = o.Add<engine::Animation>();
               a.AddClip(Pulse());
               a.playOnStart = true;
               a.steps.rate = 30;
             }, 0.001, 1.0 / 30},
        Idle{"Particles", [](engine::Object& o, engine::Engine&) {
               o.Add<engine::ParticleEffect>().Apply({.burst = 5, .playOnStart = true});
             }, 0, 0},
        Idle{"TaskPostedDuringTheFrame", [](engine::Object& o, engine::Engine&) { o.Add<Poster>(); }, 0, 0},
        // A modal open over an ambient loop: what its veil dims holds still and asks for no frame, while an
        // ambient loop on the modal itself goes on.
        Idle{"AmbientLoopBehindAModal", [](engine::Object& o, engine::Engine&) {
               auto& a = o.Add<engine::Animation>();
               a.AddClip(Pulse());
               a.playOnStart = true;
               a.steps.rate = 30;
               o.GetScene().Root().AddChild("Modal").Add<engine::AmbientHold>();
             }, kNever, kNever},
        Idle{"AmbientLoopOnTheModal", [](engine::Object& o, engine::Engine&) {
               o.Add<engine::AmbientHold>();
               auto& fx = o.AddChild("Sparkles").Add<engine::ParticleEffect>();
               fx.Apply({.burst = 5, .playOnStart = true, .frameRate = 30});
             }, 0.001, 1.0 / 30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
