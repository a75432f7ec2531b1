// Records the game's voice clips in Spanish, English and Portuguese with espeak-ng:
//   makevoice <folder>      (the shipped clips live in assets/voice/<es|en|pt>/NN.wav)
// Clip 00 announces the title, 01 a truth, 02 a dare; the rest make up the voice sample.
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/WavFile.h"

namespace {

struct Language {
  const char* code;   // the folder
  const char* voice;  // the espeak-ng voice
  // A line's position becomes its file number, so "¡Reto!" at index 2 is written as 02.wav. Keep
  // the same order in each language.
  std::vector<std::string> lines;
};

const Language kLanguages[] = {
    {"es", "es-419", {"Brindalia", "¡Verdad!", "¡Reto!", "¡Gira la botella!", "¿Verdad o reto?", "¡Que empiece la fiesta!"}},
    {"en", "en-us", {"Brindalia", "Truth!", "Dare!", "Spin the bottle!", "Truth or dare?", "Let the party begin!"}},
    {"pt", "pt-br", {"Brindalia", "Verdade!", "Desafio!", "Gire a garrafa!", "Verdade ou desafio?", "Que comece a festa!"}},
};

// The buffer of the clip being spoken. The callback is a plain function, so main passes the
// destination through this pointer; it is null between clips.
std::vector<std::int16_t>* collecting = nullptr;

int Collect(short* samples, int count, espeak_EVENT*) {
  // One clip can arrive in several blocks, so each is appended. espeak-ng signals the end of
  // synthesis with null samples, and returning 0 lets it continue.
  if (samples && collecting) collecting->insert(collecting->end(), samples, samples + count);
  return 0;
}

// Quiet lead-in and tail cut to a short breath, the loudest sample at about -1 dB, soft edges.
void Tidy(std::vector<std::int16_t>& s, int rate) {
  auto loud = [](std::int16_t v) { return std::abs(static_cast<int>(v)) > 300; };
  auto first = std::find_if(s.begin(), s.end(), loud);
  // The base of the reverse iterator lies one past the last loud sample, so first and last form a
  // half-open range.
  auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
  // With nothing above the threshold, first is the end and last the beginning, so a silent or
  // empty clip stays unchanged.
  if (first >= last) return;
  int pad = rate / 50;
  // Keeps 20 ms before the speech and 80 ms after it: 441 and 1764 samples at 22050 Hz. The
  // subtraction is signed so that an early start clamps to 0 instead of wrapping.
  std::size_t from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, first - s.begin() - pad));
  std::size_t to = std::min(s.size(), static_cast<std::size_t>(last - s.begin()) + 4 * pad);
  s = std::vector<std::int16_t>(s.begin() + from, s.begin() + to);
  int peak = 1;
  for (auto v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // A peak of 14500 gives a gain of 2. No scaled sample passes 29000, so the cast back to 16 bits
  // cannot overflow.
  double gain = 29000.0 / peak;
  std::size_t fade = std::min<std::size_t>(s.size() / 2, rate / 100);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Ramps over 10 ms at both ends. With a fade of 220, sample 0 is silenced, sample 110 halved
    // and sample 220 left at full gain.
    double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(s.size() - 1 - i) / fade});
    s[i] = static_cast<std::int16_t>(std::lround(s[i] * gain * edge));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  // Synchronous mode hands the audio to the callback instead of playing it. The return value is
  // the sample rate, used for trimming and for the WAV file.
  int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
  if (rate <= 0) {
    std::fprintf(stderr, "espeak-ng could not start\n");
    return 1;
  }
  espeak_SetSynthCallback(Collect);
  for (const Language& lang : kLanguages) {
    if (espeak_SetVoiceByName(lang.voice) != EE_OK) {
      std::fprintf(stderr, "espeak-ng has no voice %s\n", lang.voice);
      return 1;
    }
    // A touch slower, higher and livelier than the plain voice: these are announcements.
    espeak_SetParameter(espeakRATE, 150, 0);
    espeak_SetParameter(espeakPITCH, 62, 0);
    espeak_SetParameter(espeakRANGE, 85, 0);
    std::filesystem::path dir = std::filesystem::path(argv[1]) / lang.code;
    std::filesystem::create_directories(dir);
    for (std::size_t i = 0; i < lang.lines.size(); ++i) {
      std::vector<std::int16_t> samples;
      collecting = &samples;
      const std::string& text = lang.lines[i];
      // The size is in bytes and includes the terminating zero.
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
      espeak_Synchronize();
      collecting = nullptr;
      Tidy(samples, rate);
      char name[32];
      std::snprintf(name, sizeof name, "%02zu.wav", i);
      if (samples.empty() || !engine::WriteMonoWav((dir / name).string(), samples, rate)) {
        std::fprintf(stderr, "cannot record %s/%s\n", lang.code, name);
        return 1;
      }
      std::printf("%s/%s %5.2f s  %s\n", lang.code, name, static_cast<double>(samples.size()) / rate, text.c_str());
    }
  }
  espeak_Terminate();
  return 0;
}
