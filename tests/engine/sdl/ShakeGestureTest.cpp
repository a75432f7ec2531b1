#include <gtest/gtest.h>

#include "engine/sdl/ShakeGesture.h"

using engine::ShakeGesture;

namespace {
// Swings of `width` canvas units left and right, `swings` times, `seconds` apart; true when it shook.
bool Swing(ShakeGesture& g, int swings, float width, double seconds) {
  double t = 0;
  bool shook = false;
  for (int s = 0; s < swings; ++s) {
    float dir = s % 2 == 0 ? 1.0f : -1.0f;
    for (int step = 0; step < 4; ++step) shook |= g.Move({dir * width / 4, 0}, t);
    t += seconds;
  }
  return shook;
}
}  // namespace

TEST(ShakeGesture, AQuickBackAndForthDragShakes) {
  ShakeGesture g;
  EXPECT_TRUE(Swing(g, 4, 160, 0.08));
}

TEST(ShakeGesture, SlowOrSmallDragsDoNot) {
  ShakeGesture slow, small, oneWay;
  EXPECT_FALSE(Swing(slow, 4, 160, 0.6)) << "a carousel swipe back and forth, taking its time";
  EXPECT_FALSE(Swing(small, 6, 30, 0.05)) << "a trembling finger";
  EXPECT_FALSE(Swing(oneWay, 1, 600, 0.05)) << "one long drag";
}
