/*
 * Forwards calls to one vibrator pointer shared by the whole program, and does nothing while it is
 * null.
 */
#include "audio/Vibrations.h"

#include "engine/platform/Platform.h"

namespace {
// Not owned here: the vibrator must outlive these calls, or Attach must run again with another
// platform.
engine::Vibrator* vibrator = nullptr;
}

void Vibrations::Attach(engine::Platform& platform) { vibrator = platform.vibrator; }

void Vibrations::Vibrate(std::int64_t milliseconds) {
  if (vibrator) vibrator->Vibrate(milliseconds);
}

void Vibrations::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  if (vibrator) vibrator->Vibrate(pattern, repeat);
}

void Vibrations::Cancel() {
  if (vibrator) vibrator->Cancel();
}

bool Vibrations::HasVibrator() { return vibrator && vibrator->HasVibrator(); }
