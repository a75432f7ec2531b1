#pragma once

#include <sys/resource.h>

// What a test adds to the most resident memory its process has had, as the kernel counts it: ctest runs
// each test in a process of its own, where that is the test's own cost; run with others in one process
// it counts only what goes past their peak.
class PeakMemory {
 public:
  long GrowthMB() const { return (PeakKB() - start_) / 1024; }
  // Whether the growth stayed under `mb`; always, where it cannot be measured.
  bool Within(long mb) const { return !kMeasurable || GrowthMB() < mb; }
  // The address sanitizer's shadow and quarantine grow with every allocation, and say nothing of the
  // game's own: there, no bound is checked.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  static constexpr bool kMeasurable = false;
#else
  static constexpr bool kMeasurable = true;
#endif
#else
  static constexpr bool kMeasurable = true;
#endif

 private:
  static long PeakKB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  }
  long start_ = PeakKB();
};

// What a hostile server may make any one test of the clients cost at most.
inline constexpr long kMostGrowthMB = 150;
