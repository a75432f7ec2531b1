/*
 * Checks that tweens, clips and the animator move an object's transform, colours and alpha on game
 * time. The tests on Stage add an animation component to its object, play a clip or state, run
 * frames and then read the object's own values rather than the component's inner ones. Playing
 * writes the first values at once, so some checks come before any frame has run. Expected numbers
 * follow from frame counts: a frame is a sixtieth of a second, multiplied by the clock's time
 * scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "tests/support/TestEngine.h"

using engine::AnimationClip;
using engine::Ease;
using engine::Object;
using engine::Tween;
using engine::Vec2;

namespace {

class Easing : public ::testing::TestWithParam<Ease> {};

// A scene with one animated object and a child the clips can reach by name.
struct Stage {
  TestEngine t;
  Object* obj = nullptr;
  Stage() {
    // The builder keeps this and writes obj when the scene is built, so a Stage has to stay where
    // it was constructed.
    t.Register(0, [this](engine::Scene& s) {
      obj = &s.Root().AddChild("Bottle");
      obj->AddChild("Glow").Add<engine::Panel>();
    });
    t.Load(0);
  }
  // Game seconds, in frames of a sixtieth.
  void Advance(double seconds) { t.Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace

TEST_P(Easing, StartsAtTheFirstValueAndEndsAtTheLast) {
  EXPECT_NEAR(engine::Eased(GetParam(), 0), 0, 1e-6);
  EXPECT_NEAR(engine::Eased(GetParam(), 1), 1, 1e-5);
  EXPECT_NEAR(engine::Eased(GetParam(), 1.5f), 1, 1e-5) << "past the end stays at the end";

  Stage st;
  auto& anim = st.obj->Add<engine::Animation>();
  AnimationClip clip{"show"};
  clip.tweens.push_back(Tween::Move({-300, 10}, {200, 40}, 0.5f, GetParam()));
  // The last of the four to finish: 0.1 s of delay and 0.7 s of run end at 0.8 s, inside the one
  // second advanced below.
  clip.tweens.push_back(Tween::Scale(0.2f, 1.5f, 0.7f, GetParam(), 0.1f));
  clip.tweens.push_back(Tween::Rotate(0, 720, 0.6f, GetParam()));
  clip.tweens.push_back(Tween::Tint({1, 0, 0, 1}, {0, 0, 1, 0.5f}, 0.4f, GetParam()).On("Glow"));
  anim.AddClip(clip);
  anim.Play("show");
  EXPECT_EQ(st.obj->transform.position, (Vec2{-300, 10})) << "playing puts the first values at once";
  st.Advance(1.0);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_NEAR(st.obj->transform.position.x, 200, 1e-3);
  EXPECT_NEAR(st.obj->transform.position.y, 40, 1e-3);
  EXPECT_NEAR(st.obj->transform.scale.x, 1.5f, 1e-4);
  EXPECT_NEAR(st.obj->transform.rotation, 720, 1e-2);
  // The tint was sent to the child by name, so its result is read from the child's panel; alpha
  // runs along with the colour, from 1 to 0.5.
  engine::Color c = st.obj->Find("Glow")->Get<engine::Panel>()->color;
  EXPECT_NEAR(c.b, 1, 1e-4);
  EXPECT_NEAR(c.a, 0.5f, 1e-4);
}

// The curves differ on the way, and some overshoot 1 before settling, so the shared test compares
// only their two ends.
INSTANTIATE_TEST_SUITE_P(Eases, Easing,
                         ::testing::Values(Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic,
                                           Ease::OutBack, Ease::OutElastic, Ease::OutBounce, Ease::InOutSine));

TEST(Animation, DelaysSequencesLoopsAndPingPongRunOnGameTime) {
  Stage st;
  // At twice the speed a frame is worth 1/30 of a game second. The test therefore counts frames
  // itself, 30 to the game second, instead of using Advance, which reckons with 60.
  st.t.engine.Clock().timeScale = 2;  // the game clock runs fast in play
  auto& anim = st.obj->Add<engine::Animation>();
  AnimationClip grow{"grow"};
  grow.tweens.push_back(Tween::Scale(1, 2, 1, Ease::Linear));
  // While it waits it must leave the scale alone: at half a second the first tween's 1.5 is
  // expected, not this one's starting 2.
  grow.tweens.push_back(Tween::Scale(2, 3, 1, Ease::Linear, 1));  // then on from where the first left off
  anim.AddClip(grow);
  AnimationClip spin{"spin", {Tween::Rotate(0, 360, 1, Ease::Linear)}, AnimationClip::Wrap::Loop};
  anim.AddClip(spin);
  AnimationClip sway{"sway", {Tween::Move({0, 0}, {100, 0}, 1, Ease::Linear)}, AnimationClip::Wrap::PingPong};
  anim.AddClip(sway);

  anim.Play("grow");
  st.t.Frames(15);  // half a game second
  EXPECT_NEAR(st.obj->transform.scale.x, 1.5f, 1e-3);
  st.t.Frames(30);  // 1.5 game seconds
  EXPECT_NEAR(st.obj->transform.scale.x, 2.5f, 1e-3) << "the second tween took over after its delay";
  // 75 frames make 2.5 game seconds, past the clip's end at 2, so the scale rests on its last
  // value.
  st.t.Frames(30);
  EXPECT_NEAR(st.obj->transform.scale.x, 3, 1e-3);
  EXPECT_FALSE(anim.IsPlaying());

  anim.Play("spin");
  // Two whole turns and half of a third: 0.5 of 360 is 180.
  st.t.Frames(75);  // 2.5 game seconds
  EXPECT_NEAR(st.obj->transform.rotation, 180, 0.5) << "a loop starts over";
  EXPECT_TRUE(anim.IsPlaying("spin"));

  anim.Play("sway");
  // One second out to 100, then half a second back, which leaves 50.
  st.t.Frames(45);  // 1.5 game seconds: on its way back
  EXPECT_NEAR(st.obj->transform.position.x, 50, 0.5);
  anim.Stop();
  st.t.Frames(30);
  EXPECT_NEAR(st.obj->transform.position.x, 50, 0.5) << "a stopped clip leaves its values where they were";

  // Cleared first, so that a match can only come from the failed Play below.
  engine::Log::Clear();
  anim.Play("missing");
  EXPECT_TRUE(engine::Log::Contains("missing"));
}

TEST(Animator, BoolParametersPlayTheirStatesOnlyWhenTheyChange) {
  Stage st;
  auto& animator = st.obj->Add<engine::Animator>();
  animator.AddState("Idle", {"", {Tween::Scale(1, 1, 0.1f, Ease::Linear)}});
  animator.AddState("Open", {"", {Tween::Scale(0, 1, 0.5f, Ease::OutBack), Tween::Fade(0, 1, 0.3f)}});
  animator.AddState("Close", {"", {Tween::Scale(1, 0, 0.4f, Ease::InQuad)}});
  // The state for true comes first, then the one for false.
  animator.AddBool("shown", "Open", "Close");
  animator.Play("Idle");
  EXPECT_EQ(animator.CurrentState(), "Idle");
  // A declared bool reads false before it is first set, while the state played by hand stays
  // current.
  EXPECT_FALSE(animator.GetBool("shown"));

  animator.SetBool("shown", true);
  EXPECT_EQ(animator.CurrentState(), "Open");
  EXPECT_EQ(st.obj->transform.scale.x, 0) << "a state starts from its first values";
  st.Advance(0.6);
  EXPECT_NEAR(st.obj->transform.scale.x, 1, 1e-4);
  auto* group = st.obj->Get<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "a fade works through the object's canvas group";
  EXPECT_NEAR(group->alpha, 1, 1e-4);

  animator.SetBool("shown", true);
  EXPECT_FALSE(animator.IsPlaying()) << "setting the same value again replays nothing";
  // A replay would have put the scale back to the state's first value, 0, at once.
  EXPECT_NEAR(st.obj->transform.scale.x, 1, 1e-4);

  animator.SetBool("shown", false);
  EXPECT_EQ(animator.CurrentState(), "Close");
  st.Advance(0.5);
  EXPECT_NEAR(st.obj->transform.scale.x, 0, 1e-4);
  EXPECT_FALSE(animator.GetBool("undeclared"));
}

TEST(Animator, PlaysItsEntryStateWhenItStarts) {
  TestEngine t;
  engine::Animator* animator = nullptr;
  t.Register(0, [&animator](engine::Scene& s) {
    animator = &s.Root().AddChild("Logo").Add<engine::Animator>();
    animator->AddState("Pulse", {"", {Tween::Scale(0.5f, 1, 1, Ease::Linear)}, AnimationClip::Wrap::PingPong});
    // The test never calls Play: loading the scene has to be enough to start this state.
    animator->entryState = "Pulse";
  });
  t.Load(0);
  EXPECT_EQ(animator->CurrentState(), "Pulse");
  // Half of the one second from 0.5 to 1 gives 0.75. A frame is worth about 0.0083, so the
  // tolerance allows for one more or less.
  t.Frames(30);
  EXPECT_NEAR(animator->GetObject().transform.scale.x, 0.75f, 1e-2);
}
