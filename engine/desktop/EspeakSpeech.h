#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"
#include "engine/platform/Speech.h"

namespace engine {

// A sentence as sound: 16-bit mono samples. Empty when nothing could be synthesised.
struct SpokenSamples {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

// Speech through espeak-ng. Speak returns at once: the sentence is synthesised on the process's one
// speech thread, and its samples come back to the main thread through `post` to be played on `audio`.
// A new sentence replaces the one playing or still being synthesised.
class EspeakSpeech : public Speech {
 public:
  using Poster = std::function<void(std::function<void()>)>;

  EspeakSpeech(Audio& audio, Poster post);
  ~EspeakSpeech() override;
  EspeakSpeech(const EspeakSpeech&) = delete;
  EspeakSpeech& operator=(const EspeakSpeech&) = delete;

  void Speak(const std::string& text, const std::string& voice) override;
  void Replay() override;
  void Stop() override;

  // The voices the game speaks: "es", "en" and "pt".
  static bool Speaks(const std::string& voice);
  // Synthesises on the speech thread; the future is ready when the samples are. For tools and
  // measurements: the game never waits for it.
  static std::future<SpokenSamples> Synthesize(std::string text, std::string voice);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace engine
