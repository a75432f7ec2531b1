#pragma once

#include <cstdint>
#include <vector>

namespace engine {
struct Platform;
}

// The one way the game vibrates the device. It forwards to the vibrator of the platform it was attached
// to (the real one, or a test's recorder); before that, and on devices without one, it is silent.
class Vibrations {
 public:
  static void Attach(engine::Platform& platform);
  static void Vibrate(std::int64_t milliseconds);
  // Off and on durations alternating, repeated from index `repeat`, or played once when it is -1.
  static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
  static void Cancel();
  static bool HasVibrator();
};
