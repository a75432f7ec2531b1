#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/FrameRate.h"
#include "engine/ui/Tween.h"

namespace engine {

// Named clips that play and stop on the object (and its named children), on game time.
class Animation : public Behaviour {
 public:
  std::vector<AnimationClip> clips;
  bool playOnStart = false;
  // An ambient loop sets a rate (steps a real second) at which it is sampled; by default every frame.
  FrameRate steps;

  AnimationClip& AddClip(AnimationClip clip);
  void Play(const std::string& name = {});  // the first clip when no name is given
  void Stop();
  bool IsPlaying() const { return player_.Playing(); }
  bool IsPlaying(const std::string& name) const;

  void Start() override;
  void Update() override;

 private:
  ClipPlayer player_;
};

// Named states (clips) and boolean parameters: setting a parameter plays the state bound to its new
// value, as a state machine would follow a transition.
class Animator : public Behaviour {
 public:
  std::map<std::string, AnimationClip> states;
  struct Parameter {
    bool value = false;
    std::string whenTrue, whenFalse;  // states to play; empty for none
  };
  std::map<std::string, Parameter> parameters;
  std::string entryState;  // played when the animator starts, if set
  FrameRate steps;         // as Animation's

  void AddState(const std::string& name, AnimationClip clip);
  void AddBool(const std::string& name, std::string whenTrue, std::string whenFalse = {});
  bool HasState(const std::string& name) const { return states.count(name) != 0; }
  void Play(const std::string& state);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return player_.Playing(); }

  void Start() override;
  void Update() override;

 private:
  ClipPlayer player_;
  std::string current_;
};

}  // namespace engine
