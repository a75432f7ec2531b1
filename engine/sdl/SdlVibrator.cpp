#include "engine/sdl/SdlVibrator.h"

#include <SDL.h>

#include <chrono>

#include "engine/core/Log.h"

namespace engine {

SdlVibrator::SdlVibrator() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) haptic_ = h;
    else if (h) SDL_HapticClose(h);
  }
  if (!haptic_) Log::Info("No vibrator on this device: vibrations are silent");
}

SdlVibrator::~SdlVibrator() {
  StopPattern();
  if (haptic_) SDL_HapticClose(haptic_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibrator::Vibrate(std::int64_t ms) {
  if (haptic_ && ms > 0) SDL_HapticRumblePlay(haptic_, 0.8f, static_cast<Uint32>(std::min<std::int64_t>(ms, 60000)));
}

void SdlVibrator::StopPattern() {
  if (stop_) *stop_ = true;
  if (pattern_.joinable()) pattern_.join();
  stop_.reset();
}

void SdlVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  StopPattern();
  if (!haptic_ || pattern.empty()) return;
  stop_ = std::make_shared<std::atomic<bool>>(false);
  // Off and on durations alternate, starting with off, as on Android.
  pattern_ = std::thread([this, pattern, repeat, stop = stop_] {
    std::size_t i = 0;
    while (!*stop && i < pattern.size()) {
      if (i % 2 == 1) Vibrate(pattern[i]);
      auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(pattern[i]);
      while (!*stop && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++i;
      if (i == pattern.size() && repeat >= 0 && repeat < static_cast<int>(pattern.size())) i = static_cast<std::size_t>(repeat);
    }
  });
}

void SdlVibrator::Cancel() {
  StopPattern();
  if (haptic_) SDL_HapticRumbleStop(haptic_);
}

}  // namespace engine
