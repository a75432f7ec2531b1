/*
 * Speaks sentences through espeak-ng without holding up the main thread. Speak wraps the text in a
 * Job that knows its State only weakly and by a sentence number, SpeechThread synthesises queued
 * jobs in order, and the finished samples are posted back for Arrived to play. Raising the
 * generation number is what makes an older sentence void, at whichever of these stages it is.
 */
#include "engine/desktop/EspeakSpeech.h"

#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/desktop/SharedLibrary.h"

namespace engine {

namespace {

struct Job {
  std::string text;
  std::string voice;
  std::function<bool()> cancelled;          // polled while synthesising; empty: never
  std::function<void(SpokenSamples)> done;  // called on the speech thread
};

// Null means the game has no speech for that voice; Speaks is built on the same answer, so a new
// language needs only a line here.
const char* EspeakVoice(const std::string& voice) {
  if (voice == "es") return "es-419";
  if (voice == "en") return "en-us";
  if (voice == "pt") return "pt-br";
  return nullptr;
}

// Where the synthesis callback puts the samples of the job under way.
struct Collecting {
  SpokenSamples* out = nullptr;
  const Job* job = nullptr;
};
Collecting collecting;  // speech thread only

// Called by espeak-ng during Synth with a piece of the sound at a time, or with null samples when
// there is none to add. Returning 1 ends the synthesis early; the piece already collected is then
// dropped by the generation check in the job's done.
int Collect(short* samples, int count, espeak_EVENT*) {
  if (samples && count > 0 && collecting.out)
    collecting.out->samples.insert(collecting.out->samples.end(), samples, samples + count);
  bool stop = collecting.job && collecting.job->cancelled && collecting.job->cancelled();
  return stop ? 1 : 0;
}

// The one thread that talks to espeak-ng. espeak-ng hangs when it is initialised a second time in a
// process, so the thread starts once, initialises it once and lives as long as the process.
class SpeechThread {
 public:
  static SpeechThread& Get() {
    // The detached thread keeps using this object's mutex and queue, so destroying it at exit
    // would pull them from under it.
    static SpeechThread* thread = new SpeechThread;  // never destroyed, on purpose
    return *thread;
  }

  void Submit(Job job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  // Started in the constructor's body, when every member below is already initialised for Run to
  // use.
  SpeechThread() { std::thread([this] { Run(); }).detach(); }

  // espeak-ng's calls, opened on this thread at the first words spoken rather than at the program's start.
  struct Espeak {
    int (*Initialize)(espeak_AUDIO_OUTPUT, int, const char*, int) = nullptr;
    void (*SetSynthCallback)(t_espeak_callback*) = nullptr;
    espeak_ERROR (*Synth)(const void*, size_t, unsigned, espeak_POSITION_TYPE, unsigned, unsigned, unsigned*, void*) = nullptr;
    espeak_ERROR (*Synchronize)() = nullptr;
    espeak_ERROR (*SetVoiceByName)(const char*) = nullptr;

    bool Open(const SharedLibrary& lib) {
      return lib.Find(Initialize, "espeak_Initialize") && lib.Find(SetSynthCallback, "espeak_SetSynthCallback") &&
             lib.Find(Synth, "espeak_Synth") && lib.Find(Synchronize, "espeak_Synchronize") &&
             lib.Find(SetVoiceByName, "espeak_SetVoiceByName");
    }
  };

  void Run() {
    static SharedLibrary lib("libespeak-ng.so.1");
    // Initialize returns the sample rate, or a negative value on failure; the last flag keeps
    // espeak-ng from ending the process when its data is missing. If the library does not open,
    // the rate stays 0.
    if (espeak_.Open(lib)) rate_ = espeak_.Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate_ <= 0) Log::Error("espeak-ng could not start: the game plays on without speech");
    else espeak_.SetSynthCallback(Collect);
    for (;;) {
      Job job = Next();
      // A job cancelled while queued is skipped without calling done, so a caller that needs an
      // answer must leave cancelled empty.
      if (job.cancelled && job.cancelled()) continue;
      job.done(rate_ > 0 ? Synthesize(job) : SpokenSamples{});
    }
  }

  Job Next() {
    std::unique_lock lock(mutex_);
    // The condition is checked before sleeping, so a job submitted while the thread was still
    // starting or synthesising is not missed.
    wake_.wait(lock, [this] { return !jobs_.empty(); });
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  SpokenSamples Synthesize(const Job& job) {
    SpokenSamples out;
    const char* voice = EspeakVoice(job.voice);
    if (!voice || !UseVoice(voice)) return out;
    out.sampleRate = rate_;
    // Collect reaches these locals through the global, so it is cleared before they go out of
    // scope.
    collecting = {&out, &job};
    espeak_.Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_.Synchronize();
    collecting = {};
    return out;
  }

  bool UseVoice(const std::string& voice) {
    // The voice is set only when it changes; a failed change leaves current_ alone, so it is tried
    // again next time.
    if (voice == current_) return true;
    if (espeak_.SetVoiceByName(voice.c_str()) != EE_OK) {
      Log::Error("espeak-ng has no voice " + voice);
      return false;
    }
    current_ = voice;
    return true;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  Espeak espeak_;
  int rate_ = 0;
  std::string current_;
};

}  // namespace

struct EspeakSpeech::State {
  State(Audio& a, Poster p) : audio(a), post(std::move(p)) {}
  Audio& audio;
  Poster post;
  // Raised on the main thread and read on the speech thread, hence atomic.
  std::atomic<std::uint64_t> generation{0};  // the sentence wanted now; older ones are dropped
  // Main thread only.
  std::shared_ptr<AudioClip> last;
  int voice = -1;

  void Arrived(std::uint64_t sentence, const std::string& text, const SpokenSamples& s) {
    // Checked again here because time passes between the post and its run: if sentence 4 is posted
    // and Speak then raises the generation to 5, 4 is dropped.
    if (sentence != generation || s.samples.empty()) return;
    auto clip = audio.ClipFromSamples(s.samples, s.sampleRate, text);
    if (!clip) return;
    last = std::move(clip);
    PlayLast();
  }
  void PlayLast() {
    Silence();
    if (last) voice = audio.Play(last, false, 1.0f);
  }
  void Silence() {
    if (voice >= 0) audio.Stop(voice);
    voice = -1;
  }
};

EspeakSpeech::EspeakSpeech(Audio& audio, Poster post) : state_(std::make_shared<State>(audio, std::move(post))) {}

// Raising the number also voids a job whose callback has the state locked at this very moment.
EspeakSpeech::~EspeakSpeech() {
  ++state_->generation;
  state_->Silence();
}

bool EspeakSpeech::Speaks(const std::string& voice) { return EspeakVoice(voice) != nullptr; }

void EspeakSpeech::Speak(const std::string& text, const std::string& voice) {
  Log::Info("Say [" + voice + "]: " + text);
  if (voice.empty() || text.empty()) return;
  if (!Speaks(voice)) {
    Log::Warn("No speech voice for \"" + voice + "\"");
    return;
  }
  // Rejected texts returned above, so they leave the current sentence alone. An accepted one voids
  // what is being synthesised, but the clip now playing goes on until the new one arrives.
  std::uint64_t sentence = ++state_->generation;
  std::weak_ptr<State> weak = state_;
  Job job;
  job.text = text;
  job.voice = voice;
  // A weak pointer, so that a queued job cannot keep the State, and its reference to Audio, alive
  // after the owner is gone.
  job.cancelled = [weak, sentence] {
    auto s = weak.lock();
    return !s || s->generation != sentence;
  };
  job.done = [weak, sentence, text](SpokenSamples samples) {
    auto s = weak.lock();
    if (!s || s->generation != sentence || !s->post) return;
    s->post([weak, sentence, text, samples = std::move(samples)] {
      if (auto st = weak.lock()) st->Arrived(sentence, text, samples);
    });
  };
  SpeechThread::Get().Submit(std::move(job));
}

// Plays the last clip that arrived; a sentence still being synthesised will replace it when ready.
void EspeakSpeech::Replay() { state_->PlayLast(); }

void EspeakSpeech::Stop() {
  ++state_->generation;
  state_->Silence();
}

// Without a cancelled check the job always reaches done, so the future is fulfilled even on
// failure, with empty samples. The promise is shared because std::function needs a copyable
// callable.
std::future<SpokenSamples> EspeakSpeech::Synthesize(std::string text, std::string voice) {
  auto promise = std::make_shared<std::promise<SpokenSamples>>();
  auto future = promise->get_future();
  Job job;
  job.text = std::move(text);
  job.voice = std::move(voice);
  job.done = [promise](SpokenSamples s) { promise->set_value(std::move(s)); };
  SpeechThread::Get().Submit(std::move(job));
  return future;
}

}  // namespace engine
