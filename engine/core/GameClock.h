#pragma once

#include <cstdint>

namespace engine {

// Game time and real time. Every delay, timer, animation and physics step runs on game time, which is
// real time multiplied by the global time scale. The scale lives here, outside any scene, so it survives
// scene loads.
class GameClock {
 public:
  static constexpr double kFixedStep = 0.02;

  float timeScale = 1.0f;

  double Time() const { return time_; }                // game seconds since the program started
  float DeltaTime() const { return delta_; }           // game seconds of the current frame
  double RealTime() const { return realTime_; }        // real seconds since the program started
  float RealDeltaTime() const { return realDelta_; }   // real seconds of the current frame
  double FixedTime() const { return fixedTime_; }
  float FixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  std::int64_t FrameCount() const { return frames_; }

  // Starts a frame that lasted realSeconds; returns its game seconds.
  float BeginFrame(double realSeconds);
  // Physics steps due in this frame; each call takes one step off the backlog.
  bool TakeFixedStep();
  void EndFrame() { ++frames_; }

 private:
  double time_ = 0, realTime_ = 0, fixedTime_ = 0, fixedBacklog_ = 0;
  float delta_ = 0, realDelta_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace engine
