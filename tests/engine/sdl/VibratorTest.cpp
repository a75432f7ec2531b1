#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/sdl/SdlVibrator.h"

namespace {

// A motor that notices when two threads drive it at once, as SDL's haptics must never be.
class WatchedMotor : public engine::SdlVibrator::Motor {
 public:
  void Rumble(std::uint32_t) override { Drive(); }
  void Stop() override { Drive(); }

  std::atomic<bool> overlapped{false};
  std::atomic<int> fromPattern{0};
  std::thread::id main = std::this_thread::get_id();

 private:
  void Drive() {
    if (inside_.exchange(true)) overlapped = true;
    for (int i = 0; i < 5000; ++i) spins_.fetch_add(1, std::memory_order_relaxed);  // a while inside
    if (std::this_thread::get_id() != main) ++fromPattern;
    inside_ = false;
  }
  std::atomic<bool> inside_{false};
  std::atomic<int> spins_{0};
};

}  // namespace

TEST(Vibrator, APatternAndTheMainThreadNeverDriveTheMotorAtOnce) {
  auto owned = std::make_unique<WatchedMotor>();
  WatchedMotor& motor = *owned;
  engine::SdlVibrator vibrator(std::move(owned));
  vibrator.Vibrate({0, 1}, 0);  // a buzz every few milliseconds until cancelled
  while (motor.fromPattern < 10) {
    vibrator.Vibrate(30);
    std::this_thread::yield();
  }
  vibrator.Cancel();
  EXPECT_FALSE(motor.overlapped);
}
