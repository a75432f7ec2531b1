#pragma once

namespace engine {

// How the main loop waits before its next frame. The frame rate's cap is slept out whole, whatever
// arrives meanwhile (a moving finger sends events far faster than frames are worth drawing); only the
// idle wait beyond it ends at the next input.
struct FrameWait {
  double capped = 0;     // seconds slept come what may
  double untilInput = 0; // seconds more, cut short by input
};

// budget: a frame's time at the frame rate; spent: this frame's work; idle: how long nothing needs a frame
// (0 while something moves); dueIn: the soonest delayed call, which gets a frame of its own on time.
FrameWait PlanFrameWait(double budget, double spent, double idle, double dueIn);

}  // namespace engine
