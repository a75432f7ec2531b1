#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  // Off and on durations alternating, repeated from index `repeat`, or played once when it is -1.
  virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;
  virtual bool HasVibrator() = 0;
};

}  // namespace engine
