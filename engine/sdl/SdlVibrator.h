#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "engine/platform/Vibrator.h"

typedef struct _SDL_Haptic SDL_Haptic;

namespace engine {

// Vibration on SDL's haptic devices: a phone's vibrator or a game controller's rumble. Silent, and says
// so, where there is none.
class SdlVibrator : public Vibrator {
 public:
  SdlVibrator();
  ~SdlVibrator() override;

  void Vibrate(std::int64_t milliseconds) override;
  void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
  void Cancel() override;
  bool HasVibrator() override { return haptic_ != nullptr; }

 private:
  void StopPattern();
  SDL_Haptic* haptic_ = nullptr;
  std::thread pattern_;
  std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace engine
