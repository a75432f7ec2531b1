#include <gtest/gtest.h>

#include <limits>

#include "engine/core/FramePacing.h"

namespace {

constexpr double kFrame = 1.0 / 60, kNever = std::numeric_limits<double>::infinity();

struct Case {
  const char* name;
  double spent, idle, dueIn;
  double capped, untilInput;
};

class FrameWaitPlan : public ::testing::TestWithParam<Case> {};

TEST_P(FrameWaitPlan, SleepsOutTheCapAndWaitsForInputOnlyBeyondIt) {
  const Case& c = GetParam();
  engine::FrameWait w = engine::PlanFrameWait(kFrame, c.spent, c.idle, c.dueIn);
  EXPECT_NEAR(w.capped, c.capped, 1e-9);
  EXPECT_NEAR(w.untilInput, c.untilInput, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Loop, FrameWaitPlan,
    ::testing::Values(
        // Something moves (a finger drags the carousel): the rest of the frame is slept whole, so that the
        // events of a moving finger cannot raise the frame rate past the cap.
        Case{"Moving", 0.004, 0, kNever, kFrame - 0.004, 0},
        // Nothing moves: the cap, then a wait that the next input ends.
        Case{"Still", 0.002, 0.5, kNever, kFrame - 0.002, 0.5 - kFrame},
        // A frame longer than the cap waits for nothing.
        Case{"SlowFrame", 0.03, 0, kNever, 0, 0},
        // A delayed call due before the cap's end gets its frame on time.
        Case{"CallDueSoon", 0.002, 0.5, 0.01, 0.008, 0},
        Case{"CallDueAfterTheCap", 0.002, 0.5, 0.1, kFrame - 0.002, 0.098 - (kFrame - 0.002)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
