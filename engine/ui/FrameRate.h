#pragma once

namespace engine {

class Engine;
class GameClock;
class Object;

// Time gathered for something that moves at a rate of its own: ambient decorations look as smooth at a
// few dozen steps a second as at every frame, and in between the loop may sleep.
class FrameRate {
 public:
  float rate = 0;  // steps a real second; 0 steps at every frame

  // Gathers this frame; true when a step is due, with the game seconds it covers in `gameSeconds`. Either
  // way it asks the engine for the frame of the next step while `moving`. An ambient loop (a rate set) of
  // an object behind an open panel, or under a group faded out to nothing, holds still: no step, no frame
  // asked for.
  bool Step(const GameClock& clock, Engine& engine, bool moving, float& gameSeconds, const Object& who);

 private:
  float game_ = 0, real_ = 0;
};

}  // namespace engine
