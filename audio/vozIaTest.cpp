#include "audio/vozIaTest.h"

#include <string>

#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/AudioSource.h"
#include "game-state/GameLanguage.h"

void vozIaTest::Start() {
  const Clips* clips = LanguageClips();
  setClips = clips ? *clips : Clips{};
  // A voiced language whose clips are missing would leave a control that plays nothing.
  if (btSound) btSound->SetActive(!setClips.empty());
}

void vozIaTest::PlayTestVozIa() {
  if (setClips.empty()) return;
  // A second press starts the sample again instead of running two samples over one source.
  StopAllRoutines();
  playing_ = false;
  StartRoutine(Sequence(setClips));
}

void vozIaTest::PlaySouRegionTitulo() { PlaySingle(kTitulo); }
void vozIaTest::PlaySouRegionVerdad() { PlaySingle(kVerdad); }
void vozIaTest::PlaySouRegionReto() { PlaySingle(kReto); }

const vozIaTest::Clips* vozIaTest::LanguageClips() {
  switch (CurrentLanguage(*GetPlatform().device)) {
    case GameLanguage::Spanish: return &espaVoz;
    case GameLanguage::Portuguese: return &portleVoz;
    case GameLanguage::English: return &EngleVoz;
    default: return nullptr;
  }
}

void vozIaTest::PlaySingle(std::size_t index) {
  const Clips* clips = LanguageClips();
  if (!clips) return;
  if (index >= clips->size()) {
    engine::Log::Warn("Faltan clips de voz: no hay clip " + std::to_string(index));
    return;
  }
  Play((*clips)[index]);
}

void vozIaTest::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!oupSoun || !clip) return;
  oupSoun->clip = clip;
  oupSoun->Play();
}

engine::Routine vozIaTest::Sequence(Clips clips) {
  playing_ = true;
  // Deadlines are counted from the start of the sample, so frame rounding never adds up over the clips.
  double due = Clock().Time();
  for (const auto& clip : clips) {
    Play(clip);
    double length = clip ? clip->Length() : 0;
    double realEnd = Clock().RealTime() + length - kFrameSlack;
    due += length;
    // The clip plays in real time: on a clock running faster than real time, waiting its length in game
    // seconds alone would cut every line off before its end.
    co_await Until([this, due, realEnd] { return Clock().Time() >= due && Clock().RealTime() >= realEnd; });
    if (Clock().Time() > due + kFrameSlack) due = Clock().Time();
    due += delayBetweenClips;
    co_await Until([this, due] { return Clock().Time() >= due; });
  }
  playing_ = false;
}
