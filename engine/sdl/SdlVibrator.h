#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/Vibrator.h"

namespace engine {

// Vibration on SDL's haptic devices: a phone's vibrator or a game controller's rumble. Silent, and says
// so, where there is none. A pattern plays on a thread of its own; every call to the device, from that
// thread or the main one, is made under one lock, since SDL's haptics are not safe to share between threads.
class SdlVibrator : public Vibrator {
 public:
  // What is made to vibrate: SDL's device, or a stand-in.
  class Motor {
   public:
    virtual ~Motor() = default;
    virtual void Rumble(std::uint32_t milliseconds) = 0;
    virtual void Stop() = 0;
  };

  SdlVibrator();  // the first haptic device SDL finds that can rumble
  explicit SdlVibrator(std::unique_ptr<Motor> motor);
  ~SdlVibrator() override;

  void Vibrate(std::int64_t milliseconds) override;
  void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
  void Cancel() override;
  bool HasVibrator() override { return motor_ != nullptr; }

 private:
  void StopPattern();
  std::unique_ptr<Motor> motor_;
  std::mutex motorMutex_;
  std::thread pattern_;
  std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace engine
