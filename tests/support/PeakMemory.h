#pragma once

#include <sys/resource.h>

// The most resident memory this process has had, in MB, as the kernel counts it. ctest runs each test in
// a process of its own, so in a test this is that test's peak.
inline long PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// What a hostile server may make any one test of the clients cost at most.
inline constexpr long kMostResidentMB = 150;
