/*
 * Checks that speech is synthesised off the caller's thread and that a new sentence, a replay and
 * a stop each act as they should. Finished sentences come back as tasks in Posted, which stands
 * for the main thread's queue, so a test chooses when they run. Most speech tests read what a
 * headless platform recorded as played; the last one asks the SDL mixer itself.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/desktop/EspeakSpeech.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/support/TempDir.h"

namespace {

// The main thread's queue of posted tasks, as the engine keeps it, and where each task came from.
class Posted {
 public:
  // The returned function keeps a pointer to this object, so a Posted must outlive the speech
  // engine that was given it.
  engine::EspeakSpeech::Poster Poster() {
    return [this](std::function<void()> task) {
      {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // One post from the main thread turns this false for good.
        fromOtherThread_ = fromOtherThread_ && std::this_thread::get_id() != main_;
      }
      arrived_.notify_all();
    };
  }
  // Runs the next task once it has arrived; false if none came in a generous bound (a hung engine).
  bool RunNext() {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      // The predicate lets the wait return at once when a task is already queued and ignores
      // spurious wake-ups.
      if (!arrived_.wait_for(lock, std::chrono::seconds(60), [this] { return !tasks_.empty(); })) return false;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs with the lock released, so a task may itself post; `mutex_` is not recursive.
    task();
    return true;
  }
  void RunWaiting() {
    std::deque<std::function<void()>> tasks;
    {
      std::lock_guard lock(mutex_);
      // Empties the queue in one swap; tasks posted while these run are left for a later call.
      tasks.swap(tasks_);
    }
    for (auto& t : tasks) t();
  }
  std::size_t Waiting() {
    std::lock_guard lock(mutex_);
    return tasks_.size();
  }
  bool AllFromOtherThreads() {
    std::lock_guard lock(mutex_);
    return fromOtherThread_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> tasks_;
  // Taken at construction, so build a Posted on the thread that plays the main one.
  std::thread::id main_ = std::this_thread::get_id();
  // Also true before the first post, so the check means something only once a task has arrived.
  bool fromOtherThread_ = true;
};

// Everything handed to the speech thread before this has been dealt with once it returns.
void DrainSpeechThread() {
  // Synthesize answers through its future and not through Posted, so draining adds no task to a
  // test's queue.
  auto done = engine::EspeakSpeech::Synthesize("ok", "en");
  ASSERT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready);
}

// Members are built from top to bottom and destroyed in reverse. `speech` uses the platform's
// audio and `posted`, so it must stay declared after both.
struct SpeechOnHeadless : testing::Test {
  TempDir dir;
  engine::HeadlessPlatform platform{dir.Path().string()};
  Posted posted;
  engine::EspeakSpeech speech{*platform.Get().audio, posted.Poster()};
  const std::vector<std::string>& Played() { return platform.played; }
  // Keeps running tasks until something has played, so a task that plays nothing does not end the
  // wait. A failed assertion leaves only this helper, and the test body goes on.
  void PlayWhatArrives() {
    while (Played().empty()) ASSERT_TRUE(posted.RunNext()) << "the sentence never came back";
  }
};

const std::string kLong =
    "Todos los jugadores cierran los ojos mientras la persona elegida cuenta en voz alta hasta veinte, "
    "luego cada uno debe contar el secreto mas gracioso de su infancia, y el grupo decide por votacion "
    "quien gana una ronda extra de preguntas picantes antes de volver a girar la botella otra vez, con musica.";

}  // namespace

TEST_F(SpeechOnHeadless, ALongSentenceReturnsAtOnceAndPlaysWhenItsSamplesArrive) {
  // Keeps the sample long if it is ever edited, since the tests that use it want synthesis to take
  // a while.
  ASSERT_GE(kLong.size(), 300u);
  speech.Speak(kLong, "es");
  EXPECT_TRUE(Played().empty()) << "nothing is synthesised or played on the caller's thread";
  PlayWhatArrives();
  EXPECT_TRUE(posted.AllFromOtherThreads());
  EXPECT_EQ(Played(), std::vector<std::string>{kLong});
}

TEST_F(SpeechOnHeadless, ANewSentenceReplacesOneStillBeingSynthesised) {
  speech.Speak(kLong, "es");
  speech.Speak("Verdad o reto", "es");
  PlayWhatArrives();
  // Waits out the replaced sentence too, then runs whatever was posted, so a late playing of it
  // would show up in the list.
  DrainSpeechThread();
  posted.RunWaiting();
  EXPECT_EQ(Played(), std::vector<std::string>{"Verdad o reto"});
}

TEST_F(SpeechOnHeadless, ReplayPlaysTheLastSentenceAgainFromItsStart) {
  speech.Replay();
  EXPECT_TRUE(Played().empty()) << "nothing said yet";
  speech.Speak("Truth or dare?", "en");
  PlayWhatArrives();
  // Compared with the count at this moment, since the earlier calls may have stopped the audio as
  // well.
  int stops = platform.stops;
  speech.Replay();
  EXPECT_EQ(Played(), (std::vector<std::string>{"Truth or dare?", "Truth or dare?"}));
  EXPECT_EQ(platform.stops, stops + 1) << "the first playing was cut off";
}

TEST_F(SpeechOnHeadless, StopDropsASentenceStillBeingSynthesised) {
  speech.Speak(kLong, "es");
  speech.Stop();
  // Without these two steps the check below could pass merely because the sentence had not come
  // back yet.
  DrainSpeechThread();
  posted.RunWaiting();
  EXPECT_TRUE(Played().empty());
}

class SpeechVoice : public SpeechOnHeadless, public testing::WithParamInterface<const char*> {};

TEST_P(SpeechVoice, AVoiceTheGameDoesNotSpeakSaysNothing) {
  speech.Speak("Bonjour tout le monde", GetParam());
  DrainSpeechThread();
  // Stricter than nothing played: no task reached the queue at all.
  EXPECT_EQ(posted.Waiting(), 0u);
  EXPECT_TRUE(Played().empty());
}

INSTANTIATE_TEST_SUITE_P(Voices, SpeechVoice, testing::Values("", "fr", "xx"));

TEST(SpeechSynthesis, EachVoiceGivesTheSoundOfASentence) {
  for (const char* voice : {"es", "en", "pt"}) {
    auto future = engine::EspeakSpeech::Synthesize("Gira la botella", voice);
    ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    auto spoken = future.get();
    // Wide bounds, half a second to five, catch missing or runaway sound without tying the test to
    // a voice's exact pace.
    EXPECT_GT(spoken.Seconds(), 0.5) << voice;
    EXPECT_LT(spoken.Seconds(), 5.0) << voice;
  }
  // An empty voice name still completes the future, with no samples in it.
  EXPECT_TRUE(engine::EspeakSpeech::Synthesize("hola", "").get().samples.empty());
}

// Tests run with SDL_AUDIODRIVER=dummy: the mixer has no device, as on a machine without sound.
TEST(SpeechWithoutSoundDevice, PlaysOnTheSilentMixer) {
  engine::SdlAudio audio;
  ASSERT_TRUE(audio.Open());
  Posted posted;
  engine::EspeakSpeech speech(audio, posted.Poster());
  speech.Speak("Spin the bottle!", "en");
  ASSERT_TRUE(posted.RunNext());
  // Channel -1 asks the mixer how many of all its channels are playing.
  EXPECT_GT(Mix_Playing(-1), 0);
  speech.Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
}
