/*
 * Rumbles a haptic device once or in a pattern. A single vibration goes straight to the motor; a
 * pattern runs on its own thread, which calls the single Vibrate for its on-steps. A new pattern,
 * Cancel and the destructor all go through StopPattern first.
 */
#include "engine/sdl/SdlVibrator.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace engine {

namespace {

class SdlMotor : public SdlVibrator::Motor {
 public:
  static std::unique_ptr<SdlMotor> Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
      SDL_Haptic* h = SDL_HapticOpen(i);
      if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
        return std::unique_ptr<SdlMotor>(new SdlMotor(h));
      if (h) SDL_HapticClose(h);
    }
    // Balances the init above; on success the motor's destructor does it instead.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
  }
  ~SdlMotor() override {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  void Rumble(std::uint32_t ms) override { SDL_HapticRumblePlay(haptic_, 0.8f, ms); }
  void Stop() override { SDL_HapticRumbleStop(haptic_); }

 private:
  explicit SdlMotor(SDL_Haptic* h) : haptic_(h) {}
  SDL_Haptic* haptic_;
};

}  // namespace

SdlVibrator::SdlVibrator() : SdlVibrator(SdlMotor::Open()) {
  if (!motor_) Log::Info("No vibrator on this device: vibrations are silent");
}

SdlVibrator::SdlVibrator(std::unique_ptr<Motor> motor) : motor_(std::move(motor)) {}

SdlVibrator::~SdlVibrator() { StopPattern(); }

void SdlVibrator::Vibrate(std::int64_t ms) {
  if (!motor_ || ms <= 0) return;
  std::lock_guard lock(motorMutex_);
  motor_->Rumble(static_cast<std::uint32_t>(std::min<std::int64_t>(ms, 60000)));
}

// Must be called without motorMutex_ held: the pattern thread may be waiting for that lock, and
// the join would never end.
void SdlVibrator::StopPattern() {
  if (stop_) *stop_ = true;
  if (pattern_.joinable()) pattern_.join();
  stop_.reset();
}

void SdlVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  StopPattern();
  if (!motor_ || pattern.empty()) return;
  stop_ = std::make_shared<std::atomic<bool>>(false);
  // Off and on durations alternate, starting with off, as on Android.
  pattern_ = std::thread([this, pattern, repeat, stop = stop_] {
    std::size_t i = 0;
    while (!*stop && i < pattern.size()) {
      if (i % 2 == 1) Vibrate(pattern[i]);
      // The wait is cut into 5 ms sleeps so that a stop is noticed soon.
      auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(0, pattern[i]));
      while (!*stop && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++i;
      // For {0, 200, 100, 300}, a repeat of 0 starts over from the first entry, while -1 lets the
      // thread end.
      if (i == pattern.size() && repeat >= 0 && repeat < static_cast<int>(pattern.size())) i = static_cast<std::size_t>(repeat);
    }
  });
}

void SdlVibrator::Cancel() {
  // Joined first, so that the pattern cannot start a new rumble after the motor stops.
  StopPattern();
  if (!motor_) return;
  std::lock_guard lock(motorMutex_);
  motor_->Stop();
}

}  // namespace engine
