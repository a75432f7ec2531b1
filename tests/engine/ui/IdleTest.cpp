#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/ui/AmbientHold.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/TestEngine.h"

namespace {

// Used as both bounds it demands exactly infinity, since a finite answer fails the lower one.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Something the scene holds that may want a frame later, and how long the loop may then sleep.
struct Idle {
  const char* name;
  std::function<void(engine::Object&, engine::Engine&)> add;
  // Game time runs four times as fast as real time here, so a wait of 1 game second lasts 1 / 4 =
  // 0.25 real seconds. The lower bound is slightly smaller because the frame already run may have
  // used up part of the wait.
  double low, high;  // real seconds IdleFor may answer, after a frame at a time scale of 4
};

struct Waiter : engine::Behaviour {
  std::function<engine::Routine(Waiter&)> body;
  void Start() override { StartRoutine(body(*this)); }
};

// Posts a task to the main thread during its frame, as a platform's answer arrives.
struct Poster : engine::Behaviour {
  // Each frame leaves a new task behind, so the loop must not sleep while one is queued.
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
  // Ping-pong keeps the clip running back and forth, so it still wants frames when IdleFor is
  // asked.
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
        // The title faded out behind the carousel: its pulse steps unseen.
        Idle{"AmbientLoopFadedOut", [](engine::Object& o, engine::Engine&) {
               o.Add<engine::CanvasGroup>().alpha = 0;
               auto& a = o.AddChild("Pulso").Add<engine::Animation>();
               a.AddClip(Pulse());
               a.playOnStart = true;
               a.steps.rate = 30;
             }, kNever, kNever},
        Idle{"AmbientLoopOnTheModal", [](engine::Object& o, engine::Engine&) {
               o.Add<engine::AmbientHold>();
               auto& fx = o.AddChild("Sparkles").Add<engine::ParticleEffect>();
               fx.Apply({.burst = 5, .playOnStart = true, .frameRate = 30});
             }, 0.001, 1.0 / 30}),
    [](const auto& info) { return std::string(info.param.name); });

// What happens in the frame after an ambient loop has run a while, and whether that frame only let time
// pass: after such a frame the loop sleeps until the next step; after any other that drew, it runs the
// next frame at once, since what changed may set off more (a panel shown starts its opening next frame).
struct Happening {
  const char* name;
  std::function<void(engine::Object&, engine::Engine&)> during;
  bool quiet;
};

// Runs one thing in its next Update.
struct Once : engine::Behaviour {
  std::function<void(Once&)> what;
  void Update() override {
    if (what) std::exchange(what, nullptr)(*this);
  }
};

class QuietFrame : public ::testing::TestWithParam<Happening> {};

TEST_P(QuietFrame, IsAFrameThatOnlyLetTimePass) {
  TestEngine t;
  t.Register(0, [](engine::Scene&) {});
  engine::Scene& s = t.Load(0);
  auto& fx = s.Root().AddChild("Sparkles").Add<engine::ParticleEffect>();
  fx.Apply({.burst = 5, .rate = 2, .playOnStart = true, .frameRate = 30});
  engine::Object& thing = s.Root().AddChild("Thing");
  t.Frames(10);
  ASSERT_TRUE(t.engine.QuietFrame()) << "ambient steps alone";
  GetParam().during(thing, t.engine);
  t.Frames(1);
  EXPECT_EQ(t.engine.QuietFrame(), GetParam().quiet);
}

INSTANTIATE_TEST_SUITE_P(
    Happenings, QuietFrame,
    ::testing::Values(
        Happening{"TimePassing", [](engine::Object&, engine::Engine&) {}, true},
        Happening{"Tap", [](engine::Object&, engine::Engine& e) {
                    e.GetInput().pointerEvents.push_back({engine::PointerEvent::Kind::Down, {360, 640}});
                  }, false},
        Happening{"KeyTyped", [](engine::Object&, engine::Engine& e) { e.GetInput().text = "a"; }, false},
        Happening{"PlatformAnswer", [](engine::Object&, engine::Engine& e) { e.Post([] {}); }, false},
        Happening{"DelayedCallDue", [](engine::Object& o, engine::Engine&) {
                    o.Add<Waiter>().Invoke([] {}, 0.0);
                  }, false},
        Happening{"ObjectHidden", [](engine::Object& o, engine::Engine&) {
                    o.Add<Once>().what = [](Once& me) { me.GetScene().Root().Child(0)->SetActive(false); };
                  }, false},
        Happening{"ObjectMadeLate", [](engine::Object& o, engine::Engine&) {
                    // Added before the frame: its Update, during the frame, makes a child.
                    o.Add<Once>().what = [](Once& me) { me.GetObject().AddChild("Later"); };
                  }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A list let go while moving coasts on at every frame, and asks for each of them.
TEST(LoopSleepWhileMoving, AListCoastingAsksForTheNextFrame) {
  TestEngine t;
  t.Register(0, [](engine::Scene&) {});
  engine::Scene& s = t.Load(0);
  engine::Object& view = s.Root().AddChild("Lista", engine::RectLayout::At({0.5f, 0.5f}, {400, 400}));
  auto& list = view.Add<engine::ScrollView>();
  list.content = &view.AddChild("Contenido", engine::RectLayout::At({0.5f, 1}, {400, 4000}));
  t.Frames(2);
  list.BeginDrag();
  for (int i = 0; i < 4; ++i) {
    list.Drag({0, 40});
    t.Frames(1);
  }
  list.EndDrag();
  t.Frames(1);
  EXPECT_EQ(t.engine.IdleFor(), 0);
  t.Frames(600);  // ten seconds: it has come to rest
  EXPECT_EQ(t.engine.IdleFor(), kNever);
}

}  // namespace
