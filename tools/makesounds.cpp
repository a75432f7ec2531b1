// Writes the game's sound effects and its music loop as 16-bit mono WAV files, synthesised from scratch:
//   makesounds <folder>      (the shipped files live in assets/sounds)
// Everything is deterministic, so the files only change when this program does.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/WavFile.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

double Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }
int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// ---------------------------------------------------------------- building blocks

struct Noise {
  std::uint32_t state;
  explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state(seed) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// A state-variable filter that stays stable while its frequency moves every sample.
struct Filter {
  double ic1 = 0, ic2 = 0;
  struct Out {
    double low, band, high;
  };
  Out Run(double x, double cutoff, double q) {
    cutoff = std::clamp(cutoff, 20.0, kRate * 0.45);
    double g = std::tan(kPi * cutoff / kRate), k = 1 / q;
    double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {v2, v1, x - k * v1 - v2};
  }
};

// Smooths the jump of a saw or square wave so that high notes do not alias.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

struct Osc {
  double phase = 0;
  double Saw(double f) {
    double dt = f / kRate;
    double v = 2 * phase - 1 - PolyBlep(phase, dt);
    Advance(dt);
    return v;
  }
  double Pulse(double f, double width) {
    double dt = f / kRate;
    double v = (phase < width ? 1 : -1) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 1 - width, 1.0), dt);
    Advance(dt);
    return v - (2 * width - 1);  // a narrow pulse carries an offset that would only push the speaker
  }
  double Sine(double f) {
    double v = std::sin(2 * kPi * phase);
    Advance(f / kRate);
    return v;
  }
  double Triangle(double f) {
    double v = 1 - 4 * std::abs(phase - 0.5);
    Advance(f / kRate);
    return v;
  }
  void Advance(double dt) {
    phase += dt;
    phase -= std::floor(phase);
  }
};

// Attack, then an exponential fall to silence, cut at `length` with a short fade so nothing clicks.
double Pluck(double t, double attack, double decay, double length) {
  if (t < 0 || t >= length) return 0;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1;
  double tail = std::min(1.0, (length - t) / 0.01);
  return a * std::exp(-std::max(0.0, t - attack) / decay) * tail;
}

// Attack, hold at a sustain level, release after `held` seconds.
double Adsr(double t, double attack, double decay, double sustain, double held, double release) {
  if (t < 0) return 0;
  double level;
  if (t < attack) level = t / attack;
  else level = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
  if (t > held) level *= std::max(0.0, 1 - (t - held) / release);
  return level;
}

// Adds a voice into a buffer; writes past either end wrap round when `wrap` is set, so a loop's tails
// fall into its beginning.
void Mix(Buffer& out, double at, int length, bool wrap, const std::function<double(double, int)>& voice) {
  int start = Samples(at);
  int n = static_cast<int>(out.size());
  for (int i = 0; i < length; ++i) {
    int j = start + i;
    if (wrap) j = ((j % n) + n) % n;
    else if (j < 0 || j >= n) continue;
    out[j] += static_cast<float>(voice(static_cast<double>(i) / kRate, i));
  }
}

// A small room: four combs and two all-passes (after Schroeder), for the melodic parts.
Buffer Reverb(const Buffer& in, double wet, int passes) {
  const int combs[4] = {1116, 1188, 1277, 1356}, allpasses[2] = {556, 441};
  std::vector<Buffer> comb, all;
  for (int d : combs) comb.emplace_back(d / 2, 0.0f);
  for (int d : allpasses) all.emplace_back(d / 2, 0.0f);
  std::vector<std::size_t> ci(4, 0), ai(2, 0);
  std::vector<float> damp(4, 0);
  Buffer out(in.size());
  // A loop is run more than once so that its beginning hears the echo of its end.
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t s = 0; s < in.size(); ++s) {
      float x = in[s] * 0.2f, acc = 0;
      for (int c = 0; c < 4; ++c) {
        float y = comb[c][ci[c]];
        damp[c] = y * 0.7f + damp[c] * 0.3f;
        comb[c][ci[c]] = x + damp[c] * 0.78f;
        ci[c] = (ci[c] + 1) % comb[c].size();
        acc += y;
      }
      for (int a = 0; a < 2; ++a) {
        float b = all[a][ai[a]];
        all[a][ai[a]] = acc + b * 0.5f;
        acc = b - acc;
        ai[a] = (ai[a] + 1) % all[a].size();
      }
      out[s] = static_cast<float>(in[s] + wet * acc);
    }
  }
  return out;
}

// An echo at a musical delay, fed back a few times.
Buffer Echo(const Buffer& in, double seconds, double feedback, double wet, int passes) {
  int d = Samples(seconds);
  Buffer line(d, 0.0f), out(in.size());
  std::size_t p = 0;
  Filter tone;
  for (int pass = 0; pass < passes; ++pass)
    for (std::size_t s = 0; s < in.size(); ++s) {
      float delayed = line[p];
      line[p] = static_cast<float>(in[s] + tone.Run(delayed, 3500, 0.7).low * feedback);
      p = (p + 1) % line.size();
      out[s] = static_cast<float>(in[s] + wet * delayed);
    }
  return out;
}

void Add(Buffer& to, const Buffer& from, double gain) {
  for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] += static_cast<float>(from[i] * gain);
}

// The loudest sample brought to 1, rounded off by a gentle saturation (`drive` 1 is light, 2 is strong),
// then set at `peak`; the last 30 ms fade out unless it is a loop.
void Master(Buffer& b, double drive, double peak, bool loop = false) {
  if (!loop)
    for (int i = 0, n = std::min<int>(Samples(0.03), static_cast<int>(b.size())); i < n; ++i)
      b[b.size() - 1 - i] *= static_cast<float>(i) / n;
  auto top = [&b] {
    float t = 0;
    for (float s : b) t = std::max(t, std::abs(s));
    return t;
  };
  float before = top();
  if (before == 0) return;
  for (float& s : b) s = static_cast<float>(std::tanh(s / before * drive));
  float after = top();
  for (float& s : b) s = static_cast<float>(s * peak / after);
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(b.size());
  for (float v : b) pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)));
  return engine::WriteMonoWav(path.string(), pcm, kRate);
}

// ---------------------------------------------------------------- instruments

// A bubbly pop: a sine that drops in pitch, with a tiny bright transient.
void Pop(Buffer& b, double at, double from, double to, double gain, bool wrap = false) {
  Osc o;
  Noise n(7);
  Filter hp;
  Mix(b, at, Samples(0.09), wrap, [&](double t, int) {
    double f = to + (from - to) * std::exp(-t / 0.012);
    double body = o.Sine(f) * Pluck(t, 0.0015, 0.028, 0.09);
    double tick = hp.Run(n.Next(), 4000, 0.8).high * Pluck(t, 0.0005, 0.004, 0.02);
    return gain * (body + 0.35 * tick);
  });
}

// A hollow wooden knock: two strong inharmonic modes and a breath of noise.
void WoodBlock(Buffer& b, double at, double pitch, double gain, bool wrap = false) {
  Osc a, c;
  Noise n(11);
  Filter bp;
  Mix(b, at, Samples(0.14), wrap, [&](double t, int) {
    double env = Pluck(t, 0.0008, 0.022, 0.14);
    double tone = a.Sine(pitch) + 0.5 * c.Sine(pitch * 2.76) * std::exp(-t / 0.012);
    double air = bp.Run(n.Next(), pitch * 1.5, 3).band * Pluck(t, 0.0005, 0.006, 0.03);
    return gain * (tone * env + 0.8 * air);
  });
}

// A bell from frequency modulation: bright at the strike, mellowing as it rings.
void Bell(Buffer& b, double at, double f, double length, double gain, double ratio = 3.5, bool wrap = false) {
  Osc car, mod;
  Mix(b, at, Samples(length), wrap, [&, f](double t, int) {
    double index = 2.2 * std::exp(-t / 0.12);
    double m = mod.Sine(f * ratio) * index;
    double v = std::sin(2 * kPi * car.phase + m);
    car.Advance(f / kRate);
    return gain * v * Pluck(t, 0.002, length / 3.5, length);
  });
}

// A mallet on wooden bars: fundamental plus the fourth and tenth partials, quickly damped.
void Marimba(Buffer& b, double at, double f, double length, double gain, bool wrap = true) {
  Osc p1, p2, p3;
  Mix(b, at, Samples(length + 0.3), wrap, [&, f](double t, int) {
    double v = p1.Sine(f) * Pluck(t, 0.003, 0.25, length + 0.3) + 0.3 * p2.Sine(f * 3.93) * Pluck(t, 0.001, 0.05, 0.3) +
               0.12 * p3.Sine(f * 9.8) * Pluck(t, 0.0005, 0.015, 0.1);
    return gain * v;
  });
}

// The singing lead: a narrow pulse and a sine an octave up, a filter that opens at each note, a little
// vibrato once the note has settled.
void Lead(Buffer& b, double at, double f, double length, double gain, bool wrap = true) {
  Osc pulse, sine, lfo;
  Filter lp;
  Mix(b, at, Samples(length + 0.15), wrap, [&, f](double t, int) {
    double vib = 1 + 0.006 * lfo.Sine(5.5) * std::min(1.0, t / 0.25);
    double ff = f * vib;
    double raw = 0.6 * pulse.Pulse(ff, 0.3) + 0.5 * sine.Sine(ff * 2);
    double cutoff = 900 + 3200 * std::exp(-t / 0.09);
    double env = Adsr(t, 0.006, 0.12, 0.65, length, 0.12);
    return gain * lp.Run(raw, cutoff, 1.1).low * env;
  });
}

// A short offbeat chord stab of two detuned saws per note.
void Stab(Buffer& b, double at, const std::vector<int>& notes, double gain, bool wrap = true) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Osc a, c;
    Filter lp;
    double f = Hz(notes[i]);
    Mix(b, at, Samples(0.24), wrap, [&, f](double t, int) {
      double raw = a.Saw(f * 1.004) + c.Saw(f * 0.996);
      double cutoff = 700 + 2600 * std::exp(-t / 0.05);
      return gain * lp.Run(raw, cutoff, 0.9).low * Pluck(t, 0.003, 0.08, 0.24);
    });
  }
}

// A round, bouncy bass: a square softened by a closing filter, under a sine for weight.
void Bass(Buffer& b, double at, double f, double length, double gain, bool wrap = true) {
  Osc sq, sub;
  Filter lp;
  Mix(b, at, Samples(length + 0.05), wrap, [&, f](double t, int) {
    double cutoff = 350 + 1400 * std::exp(-t / 0.06);
    double tone = lp.Run(sq.Pulse(f, 0.5), cutoff, 1.3).low + 0.8 * sub.Sine(f);
    return gain * tone * Adsr(t, 0.004, 0.1, 0.7, length, 0.05);
  });
}

void Kick(Buffer& b, double at, double gain, bool wrap = true) {
  Osc o;
  Mix(b, at, Samples(0.32), wrap, [&](double t, int) {
    double f = 48 + 110 * std::exp(-t / 0.035);
    double click = std::exp(-t / 0.002);
    return gain * (o.Sine(f) * Pluck(t, 0.001, 0.12, 0.32) + 0.25 * click);
  });
}

// Hand claps: three quick bursts of band-passed noise, then the room.
void Clap(Buffer& b, double at, double gain, bool wrap = true, std::uint32_t seed = 3) {
  Noise n(seed);
  Filter bp;
  Mix(b, at, Samples(0.25), wrap, [&](double t, int) {
    double env = 0;
    for (double burst : {0.0, 0.011, 0.022}) env = std::max(env, Pluck(t - burst, 0.0005, 0.006, 0.02));
    env = std::max(env, 0.55 * Pluck(t - 0.03, 0.001, 0.06, 0.22));
    return gain * bp.Run(n.Next(), 1300, 1.4).band * env * 2.2;
  });
}

void Snare(Buffer& b, double at, double gain, bool wrap = true, std::uint32_t seed = 5) {
  Noise n(seed);
  Filter hp;
  Osc body;
  Mix(b, at, Samples(0.2), wrap, [&](double t, int) {
    double noise = hp.Run(n.Next(), 1800, 0.7).high * Pluck(t, 0.001, 0.05, 0.2);
    double tone = body.Sine(190 + 60 * std::exp(-t / 0.01)) * Pluck(t, 0.001, 0.03, 0.12);
    return gain * (noise + 0.6 * tone);
  });
}

void HiHat(Buffer& b, double at, double decay, double gain, bool wrap = true, std::uint32_t seed = 9) {
  Noise n(seed);
  Filter hp;
  double length = decay * 6;
  Mix(b, at, Samples(length), wrap, [&](double t, int) {
    return gain * hp.Run(n.Next(), 7000, 0.8).high * Pluck(t, 0.0005, decay, length);
  });
}

// A bright cymbal wash.
void Crash(Buffer& b, double at, double length, double gain, bool wrap = false) {
  Noise n(21);
  Filter hp, bp;
  Mix(b, at, Samples(length), wrap, [&](double t, int) {
    double x = n.Next();
    double v = hp.Run(x, 5000, 0.7).high + 0.4 * bp.Run(x, 3200, 2).band;
    return gain * v * Pluck(t, 0.002, length / 4, length);
  });
}

// ---------------------------------------------------------------- the effects

Buffer MakeClick() {
  Buffer b(Samples(0.1), 0.0f);
  Pop(b, 0, 1900, 820, 1.0);
  Master(b, 1.2, 0.85);
  return b;
}

Buffer MakeTick() {
  Buffer b(Samples(0.15), 0.0f);
  WoodBlock(b, 0, 1250, 1.0);
  Master(b, 1.3, 0.85);
  return b;
}

// The bottle comes to rest: a glass clink, answered by a bright little "here you are!" chime.
Buffer MakeStop() {
  Buffer b(Samples(1.3), 0.0f);
  const double partials[] = {2217, 3388, 4643, 6120, 7310};
  const double decays[] = {0.55, 0.32, 0.22, 0.15, 0.1};
  for (int i = 0; i < 5; ++i) {
    Osc o;
    double f = partials[i], d = decays[i], g = 0.55 / (1 + i * 0.6);
    Mix(b, 0, Samples(1.2), false, [&, f, d, g](double t, int) { return g * o.Sine(f) * Pluck(t, 0.0005, d, 1.2); });
  }
  Bell(b, 0.16, Hz(84), 1.0, 0.42, 2.0);  // C6
  Bell(b, 0.27, Hz(91), 1.0, 0.42, 2.0);  // G6
  Bell(b, 0.38, Hz(96), 0.9, 0.36, 2.0);  // C7
  b = Reverb(b, 0.35, 1);
  Master(b, 1.1, 0.85);
  return b;
}

// Two quick rising notes for "one more".
Buffer MakePlus() {
  Buffer b(Samples(0.32), 0.0f);
  Pop(b, 0, Hz(81) * 1.5, Hz(81), 0.8);   // A5
  Pop(b, 0.07, Hz(88) * 1.5, Hz(88), 0.9);  // E6
  Bell(b, 0.07, Hz(88), 0.25, 0.25, 2.0);
  Master(b, 1.2, 0.85);
  return b;
}

// The same two notes falling for "one fewer".
Buffer MakeMinus() {
  Buffer b(Samples(0.32), 0.0f);
  Pop(b, 0, Hz(81) * 1.4, Hz(81), 0.9);   // A5
  Pop(b, 0.07, Hz(74) * 1.4, Hz(74), 0.8);  // D5
  Bell(b, 0.07, Hz(74), 0.25, 0.22, 2.0);
  Master(b, 1.2, 0.85);
  return b;
}

// A name flashes by: a short sparkly blip, made to repeat quickly without tiring the ear.
Buffer MakeNameChange() {
  Buffer b(Samples(0.12), 0.0f);
  Bell(b, 0, Hz(86), 0.11, 0.6, 3.0);  // D6
  Pop(b, 0, 2600, 1400, 0.35);
  Master(b, 1.1, 0.8);
  return b;
}

// The winner: a snare roll, three pickup notes and a big major chord with a cymbal and sparkles.
Buffer MakeFinal() {
  Buffer b(Samples(3.6), 0.0f);
  for (int i = 0; i < 12; ++i) Snare(b, i * 0.045, 0.15 + 0.4 * i / 12.0, false, 30 + i);
  const double pick = 0.6;
  for (int i = 0; i < 3; ++i) {
    Lead(b, pick + i * 0.14, Hz(67), 0.09, 0.5, false);  // G4 G4 G4
    Snare(b, pick + i * 0.14, 0.25, false, 50 + i);
  }
  const double hit = pick + 0.42;
  for (int note : {60, 64, 67, 72, 76}) {  // C major, wide
    Osc a, c, d;
    Filter lp;
    double f = Hz(note);
    Mix(b, hit, Samples(2.5), false, [&, f](double t, int) {
      double raw = a.Saw(f * 1.003) + c.Saw(f * 0.997) + 0.5 * d.Pulse(f * 2, 0.4);
      double cutoff = 1200 + 2800 * std::exp(-t / 0.25);
      return 0.16 * lp.Run(raw, cutoff, 0.8).low * Adsr(t, 0.015, 0.4, 0.55, 1.6, 0.8);
    });
  }
  Kick(b, hit, 0.9, false);
  Clap(b, hit, 0.5, false);
  Crash(b, hit, 2.4, 0.35);
  const int sparkle[] = {84, 88, 91, 96, 100, 103, 108};
  for (int i = 0; i < 7; ++i) Bell(b, hit + 0.12 + i * 0.07, Hz(sparkle[i]), 0.8, 0.16, 3.0);
  b = Reverb(b, 0.4, 1);
  Master(b, 1.4, 0.89);
  return b;
}

// The bottle whirls: air rushing past, its pitch rising and falling with three turns of the bottle.
Buffer MakeSpin() {
  const double length = 1.5;
  Buffer b(Samples(length), 0.0f);
  Noise n(77);
  Filter bp, lp;
  Mix(b, 0, Samples(length), false, [&](double t, int) {
    double turn = std::sin(kPi * 2 * (t * 2.1 + 0.1 * t * t));
    double centre = 700 + 1100 * (0.5 + 0.5 * turn) + 600 * t;
    double swell = std::sin(kPi * std::min(1.0, t / length));
    double x = n.Next();
    double air = bp.Run(x, centre, 1.6).band + 0.3 * lp.Run(x, 400, 0.7).low;
    return air * swell * (0.55 + 0.45 * (0.5 + 0.5 * turn));
  });
  Master(b, 1.6, 0.8);
  return b;
}

// ---------------------------------------------------------------- the music loop

constexpr double kBpm = 120, kBeat = 60 / kBpm, kBar = 4 * kBeat;
constexpr int kBars = 16;

struct Note {
  double beat, length;
  int midi;
};

// The four chords, a bar each, over and over: C, G, A minor, F.
const int kRoots[4] = {48, 43, 45, 41};
const std::vector<int> kVoicings[4] = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69}};

// The hook: sung over bars 5 to 8 and 13 to 16.
const std::vector<Note> kHook[4] = {
    {{0, 0.5, 76}, {0.5, 0.5, 79}, {1, 1, 84}, {2, 0.5, 83}, {2.5, 0.5, 81}, {3, 1, 79}},
    {{0, 0.5, 74}, {0.5, 0.5, 79}, {1, 1, 83}, {2, 0.5, 81}, {2.5, 0.5, 79}, {3, 1, 74}},
    {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 1, 81}, {2, 0.5, 79}, {2.5, 0.5, 76}, {3, 0.5, 72}, {3.5, 0.5, 76}},
    {{0, 0.5, 77}, {0.5, 0.5, 81}, {1, 1.5, 84}, {2.5, 0.5, 81}, {3, 1, 79}},
};
// The answer, higher and syncopated: bars 9 to 12.
const std::vector<Note> kAnswer[4] = {
    {{0, 0.75, 84}, {0.75, 0.25, 83}, {1, 0.5, 84}, {1.5, 1, 88}, {2.5, 0.5, 86}, {3, 1, 84}},
    {{0, 0.75, 83}, {0.75, 0.25, 81}, {1, 0.5, 83}, {1.5, 1, 86}, {2.5, 0.5, 84}, {3, 1, 83}},
    {{0, 0.75, 81}, {0.75, 0.25, 79}, {1, 0.5, 81}, {1.5, 1, 84}, {2.5, 0.5, 83}, {3, 1, 81}},
    {{0, 0.5, 81}, {0.5, 0.5, 84}, {1, 1, 89}, {2, 0.5, 88}, {2.5, 0.5, 86}, {3, 1, 84}},
};

void MusicDrums(Buffer& drums, int bar) {
  double at = bar * kBar;
  bool fill = bar == kBars - 1;
  for (int beat = 0; beat < 4; ++beat) {
    if (!(fill && beat == 3)) Kick(drums, at + beat * kBeat, 0.7);
    if (beat % 2 == 1 && !(fill && beat == 3)) Clap(drums, at + beat * kBeat, bar >= 8 ? 0.5 : 0.4, true, 3 + bar);
    HiHat(drums, at + (beat + 0.5) * kBeat, 0.035, 0.22, true, 100 + bar * 4 + beat);
    for (int s : {1, 3}) HiHat(drums, at + (beat + s * 0.25) * kBeat, 0.012, 0.07, true, 200 + bar * 8 + beat * 2 + s);
  }
  if (fill)  // a roll into the top of the loop
    for (int s = 0; s < 4; ++s) Snare(drums, at + (3 + s * 0.25) * kBeat, 0.22 + 0.08 * s, true, 300 + s);
}

void MusicBass(Buffer& bass, int bar) {
  int root = kRoots[bar % 4];
  double at = bar * kBar;
  const Note pattern[] = {{0, 0.4, 0}, {0.5, 0.25, 12}, {1, 0.4, 0}, {1.5, 0.25, 12},
                          {2, 0.4, 0}, {2.5, 0.25, 12}, {3, 0.4, 7}, {3.5, 0.25, 12}};
  for (const Note& n : pattern) Bass(bass, at + n.beat * kBeat, Hz(root + n.midi), n.length * kBeat, 0.13);
}

void MusicChords(Buffer& keys, int bar) {
  double at = bar * kBar;
  for (int beat = 0; beat < 4; ++beat) Stab(keys, at + (beat + 0.5) * kBeat, kVoicings[bar % 4], 0.07);
}

// Bars 1 to 4 (and a softer echo of them under the answer): a marimba climbing the chord.
void MusicArpeggio(Buffer& keys, int bar, double gain) {
  double at = bar * kBar;
  const std::vector<int>& v = kVoicings[bar % 4];
  const int order[8] = {0, 1, 2, 3, 2, 1, 0, 1};
  for (int i = 0; i < 8; ++i) {
    int note = order[i] == 3 ? v[0] + 12 : v[order[i]];
    Marimba(keys, at + i * 0.5 * kBeat, Hz(note + 12), 0.2, gain);
  }
}

void MusicMelody(Buffer& lead, Buffer& sparkle, int bar) {
  double at = bar * kBar;
  int part = bar / 4;
  if (part == 0) return;
  const std::vector<Note>& line = part == 2 ? kAnswer[bar % 4] : kHook[bar % 4];
  for (const Note& n : line) {
    Lead(lead, at + n.beat * kBeat, Hz(n.midi), n.length * kBeat * 0.9, 0.36);
    if (part == 3) Bell(sparkle, at + n.beat * kBeat, Hz(n.midi + 12), 0.5, 0.08, 3.5, true);
  }
}

Buffer MakeMusic() {
  std::size_t n = static_cast<std::size_t>(Samples(kBars * kBar));
  Buffer drums(n, 0.0f), bass(n, 0.0f), keys(n, 0.0f), lead(n, 0.0f), sparkle(n, 0.0f);
  for (int bar = 0; bar < kBars; ++bar) {
    MusicDrums(drums, bar);
    MusicBass(bass, bar);
    MusicChords(keys, bar);
    if (bar < 4) MusicArpeggio(keys, bar, 0.16);
    if (bar >= 8 && bar < 12) MusicArpeggio(keys, bar, 0.08);
    MusicMelody(lead, sparkle, bar);
  }
  Crash(drums, 0, 1.8, 0.12, true);
  Crash(drums, 8 * kBar, 1.8, 0.12, true);
  // Effects run over the loop twice, so the start already carries the echoes of the end.
  Buffer wetLead = Echo(lead, kBeat * 0.75, 0.35, 0.3, 2);
  Buffer melodic(n, 0.0f);
  Add(melodic, wetLead, 1.0);
  Add(melodic, keys, 1.0);
  Add(melodic, sparkle, 1.0);
  melodic = Reverb(melodic, 0.5, 2);
  Buffer mix(n, 0.0f);
  Add(mix, drums, 1.0);
  Add(mix, bass, 1.0);
  Add(mix, melodic, 1.0);
  Master(mix, 1.5, 0.8, true);
  return mix;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  struct Sound {
    const char* name;
    Buffer (*make)();
  };
  const Sound sounds[] = {{"click", MakeClick}, {"tick", MakeTick},   {"stop", MakeStop},
                          {"plus", MakePlus},   {"minus", MakeMinus}, {"namechange", MakeNameChange},
                          {"final", MakeFinal}, {"spin", MakeSpin},   {"music", MakeMusic}};
  for (const Sound& s : sounds) {
    Buffer b = s.make();
    auto path = dir / (std::string(s.name) + ".wav");
    if (!WriteWav(path, b)) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      return 1;
    }
    std::printf("%-11s %6.2f s\n", s.name, static_cast<double>(b.size()) / kRate);
  }
  return 0;
}
