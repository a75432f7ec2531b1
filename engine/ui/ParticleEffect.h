#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/ui/FrameRate.h"
#include "engine/ui/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// How an effect looks and moves: one preset, written in one place (designated initialisers), applied
// with `Apply`; the same fields can be tuned one by one afterwards.
struct ParticleSettings {
  enum class Shape { Confetti, Sparkle, Dot, Sprite };
  Shape shape = Shape::Confetti;
  std::vector<std::shared_ptr<Sprite>> sprites;  // for Shape::Sprite, one chosen per particle
  std::vector<Color> colors{Color::Hex(0xFF3D7F), Color::Hex(0xFFC93C), Color::Hex(0x22D3EE), Color::Hex(0x2ED47A)};
  int burst = 60;               // particles at Play
  float rate = 0;               // particles per game second while playing
  float duration = 0;           // game seconds of emission; 0 with a rate: until stopped
  Vec2 lifetime{1.2f, 2.2f};
  Vec2 speed{180, 520};         // canvas units per game second
  Vec2 angle{60, 120};          // degrees; 90 is up
  Vec2 size{10, 18};
  Vec2 spin{-360, 360};         // degrees per game second
  float gravity = -420;         // canvas units per game second squared
  Vec2 emitArea{0, 0};          // particles start anywhere in this box about the centre
  bool playOnStart = false;
  bool playOnEnable = false;  // bursts each time its object is shown
  bool fadeOut = true;
  float frameRate = 0;  // steps a real second for slow ambient effects; 0: every frame
};

// Confetti, sparkles and emoji bursts. Particles live in the object's local space and move on game
// time; the effect draws its own randomness so that it never disturbs the game's draws.
class ParticleEffect : public Graphic, public ParticleSettings {
 public:
  void Apply(const ParticleSettings& settings) { static_cast<ParticleSettings&>(*this) = settings; }
  void Play();
  void Stop();
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  std::size_t Alive() const { return particles_.size(); }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void Draw(Painter& painter, const DrawContext& ctx) override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float rot, spin, size, life, age;
    Color color;
    int sprite;
  };
  void Emit(int count);
  float Pick(Vec2 range);

  std::vector<Particle> particles_;
  std::mt19937 gen_{std::random_device{}()};
  FrameRate steps_;
  bool emitting_ = false;
  float emitted_ = 0, elapsed_ = 0;
};

}  // namespace engine
