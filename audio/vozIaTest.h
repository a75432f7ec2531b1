#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Audio.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

// Plays the recorded voice clips of the device's language (Spanish, English or Portuguese): the whole list
// as a voice sample, or one of the announcements of the title, a truth and a dare.
class vozIaTest : public engine::Behaviour {
 public:
  using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;
  static constexpr std::size_t kTitulo = 0, kVerdad = 1, kReto = 2;

  Clips espaVoz, EngleVoz, portleVoz;  // index 0 the title, 1 a truth, 2 a dare, then the sample lines
  Clips setClips;
  engine::AudioSource* oupSoun = nullptr;
  float delayBetweenClips = 2;
  engine::Object* btSound = nullptr;

  void Start() override;
  void PlayTestVozIa();
  void PlaySouRegionTitulo();
  void PlaySouRegionVerdad();
  void PlaySouRegionReto();
  // A sample sequence is under way (its last pause included).
  bool PlayingSample() const { return playing_; }

 private:
  // The list of the device's language, or null for a language without voice.
  const Clips* LanguageClips();
  void PlaySingle(std::size_t index);
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine Sequence(Clips clips);

  static constexpr double kFrameSlack = 0.05;  // seconds: less than a slow frame
  bool playing_ = false;
};
