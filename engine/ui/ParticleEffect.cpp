/*
 * Emits particles, moves them on game time and draws them in the object's space. Play starts the
 * emission and adds a burst to whatever is still flying; Stop ends only the emission, and living
 * particles finish their course. Update moves everything when the frame-rate gate reports a step,
 * so Draw may show the same state several times.
 */
#include "engine/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/render/Painter.h"
#include "engine/ui/Theme.h"

namespace engine {

float ParticleEffect::Pick(Vec2 range) {
  // An empty or reversed range gives its first value, as the distribution needs its lower bound
  // first.
  if (range.y <= range.x) return range.x;
  return std::uniform_real_distribution<float>(range.x, range.y)(gen_);
}

void ParticleEffect::Emit(int count) {
  // At most 2000 particles live at once; the rest of a request is dropped, not postponed.
  for (int i = 0; i < count && particles_.size() < 2000; ++i) {
    float a = Pick(angle) * kDegToRad, s = Pick(speed);
    Particle p;
    p.pos = {Pick({-emitArea.x / 2, emitArea.x / 2}), Pick({-emitArea.y / 2, emitArea.y / 2})};
    p.vel = {std::cos(a) * s, std::sin(a) * s};
    p.rot = Pick({0, 360});
    p.spin = Pick(spin);
    p.size = Pick(size);
    p.life = Pick(lifetime);
    p.age = 0;
    p.color = colors.empty() ? Color{} : colors[std::uniform_int_distribution<std::size_t>(0, colors.size() - 1)(gen_)];
    p.sprite = sprites.empty() ? -1 : static_cast<int>(std::uniform_int_distribution<std::size_t>(0, sprites.size() - 1)(gen_));
    particles_.push_back(p);
  }
}

void ParticleEffect::Play() {
  if (Theme::Current().reduceMotion) return;  // nothing flies about
  // With a rate of 0 only the burst flies, and the effect ends with its last particle.
  emitting_ = rate > 0;
  emitted_ = elapsed_ = 0;
  Emit(burst);
}

void ParticleEffect::Stop() { emitting_ = false; }

void ParticleEffect::Start() {
  if (playOnStart) Play();
}

void ParticleEffect::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEffect::Update() {
  float dt = 0;
  steps_.rate = frameRate;
  if (!steps_.Step(Clock(), GetEngine(), IsPlaying(), dt, GetObject())) return;
  if (emitting_) {
    elapsed_ += dt;
    float want = rate * elapsed_;
    // Whole particles only; the fraction carries over. At a rate of 10, 0.25 s wants 2.5 and emits
    // 2, and at 0.35 s the 3.5 wanted emits 1 more.
    int n = static_cast<int>(want - emitted_);
    if (n > 0) {
      Emit(n);
      emitted_ += static_cast<float>(n);
    }
    if (duration > 0 && elapsed_ >= duration) emitting_ = false;
  }
  for (auto& p : particles_) {
    p.age += dt;
    p.vel.y += gravity * dt;
    // The power makes the drag independent of step length: two half-second steps keep 60% of the
    // speed, as does one of a second.
    p.vel = p.vel * std::pow(0.6f, dt);  // air drag, so confetti floats down
    p.pos = p.pos + p.vel * dt;
    p.rot += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleEffect::Draw(Painter& painter, const DrawContext& ctx) {
  for (const auto& p : particles_) {
    // Full strength up to 60% of the life, then linear to nothing: at 80% it is 0.5.
    float fade = fadeOut ? std::clamp(1.0f - (p.age / p.life - 0.6f) / 0.4f, 0.0f, 1.0f) : 1.0f;
    Color c = Shade({p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a}, ctx.alpha * fade);
    Affine m = ctx.world * Affine::Translate(p.pos) * Affine::Rotate(p.rot);
    float s = p.size;
    switch (shape) {
      case Shape::Confetti:
        painter.FillRoundedRect(m, {-s / 2, -s / 4, s, s / 2}, s / 8, c, c);
        break;
      case Shape::Dot:
        painter.FillEllipse(m, {-s / 2, -s / 2, s, s}, c);
        break;
      case Shape::Sparkle:
        painter.FillRoundedRect(m, {-s / 2, -s / 10, s, s / 5}, s / 10, c, c);
        painter.FillRoundedRect(m, {-s / 10, -s / 2, s / 5, s}, s / 10, c, c);
        break;
      case Shape::Sprite:
        // An index of -1, given when there were no sprites to choose from, draws nothing, and
        // neither does a null sprite.
        if (p.sprite >= 0 && sprites[p.sprite]) painter.DrawSprite(*sprites[p.sprite], m, {-s / 2, -s / 2, s, s}, c, true);
        break;
    }
  }
}

}  // namespace engine
