/*
 * Computes animated values from time and writes them into objects. The Tween factories pack their
 * values into four-number from and to fields; AnimationClip::Sample eases between these and sets
 * the property on each target. ClipPlayer keeps the time, maps it into the clip by its wrap mode
 * and calls Sample from Advance, which must be called with each time step for anything to move.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Theme.h"

namespace engine {

float Eased(Ease e, float t) {
  // Times outside the tween hold its end values: from before the delay, to after the end.
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float pi = 3.14159265f;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      // Overshoots before settling: t = 0.5 gives 1 - 0.338 + 0.425, about 1.09, so results may
      // exceed 1.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::OutElastic:
      // The formula ends slightly above 1 at t = 1, so the ends are returned exactly.
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::OutBounce: {
      const float n1 = 7.5625f, d1 = 2.75f;
      // A parabola with its lowest point, top, at t = at / d1. The pieces meet at 1: at t = 1 / d1
      // the first arc gives 0.25 + 0.75.
      auto arc = [&](float at, float top) { float u = t - at / d1; return n1 * u * u + top; };
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) return arc(1.5f, 0.75f);
      if (t < 2.5f / d1) return arc(2.25f, 0.9375f);
      return arc(2.625f, 0.984375f);
    }
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
  }
  return t;
}

Tween Tween::Move(Vec2 from, Vec2 to, float duration, Ease e, float delay) {
  return {TweenProperty::Position, {from.x, from.y, 0, 0}, {to.x, to.y, 0, 0}, delay, duration, e, {}};
}
Tween Tween::Scale(float from, float to, float duration, Ease e, float delay) {
  return {TweenProperty::Scale, {from, from, 0, 0}, {to, to, 0, 0}, delay, duration, e, {}};
}
Tween Tween::Rotate(float from, float to, float duration, Ease e, float delay) {
  return {TweenProperty::Rotation, {from, 0, 0, 0}, {to, 0, 0, 0}, delay, duration, e, {}};
}
Tween Tween::Fade(float from, float to, float duration, Ease e, float delay) {
  return {TweenProperty::Alpha, {from, 0, 0, 0}, {to, 0, 0, 0}, delay, duration, e, {}};
}
Tween Tween::Tint(Color from, Color to, float duration, Ease e, float delay) {
  return {TweenProperty::Color, from, to, delay, duration, e, {}};
}

float AnimationClip::Length() const {
  float len = 0;
  for (auto& t : tweens) len = std::max(len, t.delay + t.duration);
  return len;
}

void AnimationClip::Sample(Object& root, float t) const {
  // A tween that has not begun yet leaves its property to an earlier tween of the same property.
  std::vector<std::pair<const Object*, TweenProperty>> done;
  for (const Tween& tw : tweens) {
    Object* o = tw.target.empty() ? &root : root.Find(tw.target);
    if (!o) continue;
    auto key = std::make_pair(static_cast<const Object*>(o), tw.property);
    bool earlier = std::find(done.begin(), done.end(), key) != done.end();
    // Take a fade in at delay 0 and a fade out at delay 2 on one object: at t = 1 the second is
    // skipped, and from t = 2 both write and the later in the list wins. List tweens of one
    // property in order of delay.
    if (t < tw.delay && earlier) continue;
    if (!earlier) done.push_back(key);
    // Without a duration there is nothing to divide by, so the value jumps from one end to the
    // other at the delay.
    float k = tw.duration > 0 ? Eased(tw.ease, (t - tw.delay) / tw.duration) : (t >= tw.delay ? 1.0f : 0.0f);
    Color v = {Lerp(tw.from.r, tw.to.r, k), Lerp(tw.from.g, tw.to.g, k), Lerp(tw.from.b, tw.to.b, k),
               Lerp(tw.from.a, tw.to.a, k)};
    switch (tw.property) {
      case TweenProperty::Position: o->transform.position = {v.r, v.g}; break;
      case TweenProperty::Scale: o->transform.scale = {v.r, v.g}; break;
      case TweenProperty::Rotation: o->transform.rotation = v.r; break;
      case TweenProperty::Alpha: {
        auto* group = o->Get<CanvasGroup>();
        // Alpha is kept in a CanvasGroup, so sampling a fade adds one to an object that has none.
        if (!group) group = &o->Add<CanvasGroup>();
        group->alpha = std::clamp(v.r, 0.0f, 1.0f);
        break;
      }
      case TweenProperty::Color:
        if (auto* g = o->Get<Graphic>()) g->color = v;
        break;
    }
  }
}

void ClipPlayer::Play(const AnimationClip* clip) {
  // Only the pointer is kept: the clip must stay alive while it can still be advanced.
  clip_ = clip;
  time_ = 0;
  playing_ = clip != nullptr;
  // Decided here once: if reduced motion is switched on during a loop, Advance speeds that loop up
  // instead of holding it.
  held_ = clip && clip->wrap != AnimationClip::Wrap::Once && Theme::Current().reduceMotion;
}

void ClipPlayer::Advance(Object& root, float dt) {
  if (!playing_ || !clip_) return;
  if (held_) {
    clip_->Sample(root, 0);
    playing_ = false;
    return;
  }
  if (Theme::Current().reduceMotion) dt *= Theme::Current().motionSpeedUp;
  time_ += dt;
  float len = clip_->Length();
  float t = time_;
  // A clip of no length is sampled at 0, since fmod by zero gives no usable time.
  if (len <= 0) {
    t = 0;
  } else if (clip_->wrap == AnimationClip::Wrap::Loop) {
    t = std::fmod(time_, len);
  } else if (clip_->wrap == AnimationClip::Wrap::PingPong) {
    float c = std::fmod(time_, 2 * len);
    // The second half runs backwards: with length 2 and time 3, c is 3 and t is 4 - 3 = 1.
    t = c <= len ? c : 2 * len - c;
  }
  // Sampled before playback ends, so a clip that plays once leaves its targets at their final
  // values even when the last step overshoots.
  clip_->Sample(root, std::min(t, len));
  if (clip_->wrap == AnimationClip::Wrap::Once && time_ >= len) playing_ = false;
}

}  // namespace engine
