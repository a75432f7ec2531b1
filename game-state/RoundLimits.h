#pragma once

#include <algorithm>

// How many rounds a bottle game may last, and the number a new player starts with.
namespace rounds {
inline constexpr int kFewest = 5;
inline constexpr int kMost = 50;
inline constexpr int kFirst = 10;

// A stored limit brought into range; 0 (never set) is the first-start number.
constexpr int Clamped(int stored) { return stored == 0 ? kFirst : std::clamp(stored, kFewest, kMost); }
}  // namespace rounds
