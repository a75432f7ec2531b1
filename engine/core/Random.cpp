#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  if (!script_.empty()) {
    double v = script_.front();
    script_.pop_front();
    return std::clamp(static_cast<int>(std::floor(v)), lo, hi - 1);
  }
  return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  if (!script_.empty()) {
    double v = script_.front();
    script_.pop_front();
    return std::clamp(static_cast<float>(v), lo, hi);
  }
  // Closed range: draw over [lo, hi] by stretching the half-open draw to include the top.
  double u = std::generate_canonical<double, 53>(gen_) * (1.0 + 1e-9);
  return static_cast<float>(std::min<double>(hi, lo + (hi - lo) * u));
}

}  // namespace engine
