#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// Uniform random numbers: integers over half-open ranges [lo, hi), fractions over closed ranges [lo, hi].
// Seeded for repeatable runs; tests can script the next results exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}

  void Seed(std::uint64_t seed) { gen_.seed(seed); }

  // An empty range (hi <= lo) gives lo.
  int Range(int lo, int hi);
  float Range(float lo, float hi);

  // The next draws return these values, in order, before the generator is used again. A scripted value
  // outside the range asked for is clamped into it.
  void Script(std::initializer_list<double> values) { script_.insert(script_.end(), values); }
  void ClearScript() { script_.clear(); }
  std::size_t ScriptLeft() const { return script_.size(); }

 private:
  std::mt19937_64 gen_;
  std::deque<double> script_;
};

}  // namespace engine
