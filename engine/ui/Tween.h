#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, OutElastic, OutBounce, InOutSine };
float Eased(Ease ease, float t);

enum class TweenProperty { Position, Scale, Rotation, Alpha, Color };

// One property of one object moved from one value to another over a stretch of the clip's time.
// Values: position (x, y), scale (x, y), rotation (x), alpha (x), colour (r, g, b, a).
struct Tween {
  TweenProperty property = TweenProperty::Scale;
  Color from, to;  // four numbers, whatever the property
  float delay = 0;
  float duration = 0.5f;
  Ease ease = Ease::OutQuad;
  std::string target;  // a descendant by name; empty for the animated object itself

  static Tween Move(Vec2 from, Vec2 to, float duration, Ease e = Ease::OutQuad, float delay = 0);
  static Tween Scale(float from, float to, float duration, Ease e = Ease::OutBack, float delay = 0);
  static Tween Rotate(float from, float to, float duration, Ease e = Ease::InOutQuad, float delay = 0);
  static Tween Fade(float from, float to, float duration, Ease e = Ease::Linear, float delay = 0);
  static Tween Tint(Color from, Color to, float duration, Ease e = Ease::Linear, float delay = 0);
  Tween& On(std::string child) {
    target = std::move(child);
    return *this;
  }
};

struct AnimationClip {
  enum class Wrap { Once, Loop, PingPong };
  std::string name;
  std::vector<Tween> tweens;
  Wrap wrap = Wrap::Once;

  float Length() const;
  // Sets every tweened property to its value at time t of the clip.
  void Sample(Object& root, float t) const;
};

// Plays one clip at a time on game time. With the theme's reduced motion a clip that loops stays at its
// first frame and a clip that plays once runs faster.
class ClipPlayer {
 public:
  void Play(const AnimationClip* clip);
  void Stop() { playing_ = false; }
  bool Playing() const { return playing_; }
  const AnimationClip* Clip() const { return clip_; }
  void Advance(Object& root, float dt);

 private:
  const AnimationClip* clip_ = nullptr;
  float time_ = 0;
  bool playing_ = false;
  bool held_ = false;
};

}  // namespace engine
