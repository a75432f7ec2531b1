// Speech synthesis: seconds of speech made per second of synthesis (the real-time factor), beside a
// round trip through the speech thread with nothing to say and a plain copy of as many samples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/desktop/EspeakSpeech.h"

namespace {

const std::string kSentence =
    "Todos giran la botella, y quien quede señalado cuenta el secreto más gracioso de su infancia.";

engine::SpokenSamples Say(const std::string& text, const std::string& voice) {
  return engine::EspeakSpeech::Synthesize(text, voice).get();
}

void SpeechSynthesis(benchmark::State& state) {
  double spoken = 0;
  for (auto _ : state) {
    auto s = Say(kSentence, "es");
    benchmark::DoNotOptimize(s.samples.data());
    spoken += s.Seconds();
  }
  state.counters["speech_s_per_s"] = benchmark::Counter(spoken, benchmark::Counter::kIsRate);
}

// Baseline: the hand-over to the speech thread and back, with no words to synthesise.
void SpeechThreadRoundTrip(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Say("", "es").samples.size());
}

// Baseline: copying the samples of the sentence, the least any voice must do with them.
void CopySamples(benchmark::State& state) {
  const auto source = Say(kSentence, "es");
  std::vector<std::int16_t> copy(source.samples.size());
  double copied = 0;
  for (auto _ : state) {
    std::copy(source.samples.begin(), source.samples.end(), copy.begin());
    benchmark::ClobberMemory();
    copied += source.Seconds();
  }
  state.counters["speech_s_per_s"] = benchmark::Counter(copied, benchmark::Counter::kIsRate);
}

}  // namespace

// Synthesis runs on the speech thread: only the wall clock sees it.
BENCHMARK(SpeechSynthesis)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpeechThreadRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CopySamples)->UseRealTime()->Unit(benchmark::kMicrosecond);
