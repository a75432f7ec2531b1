/*
 * Plays clips on an object, picked by clip name in Animation and by state in Animator. Play hands
 * the ClipPlayer a pointer to a stored clip, and Update advances it whenever steps allows, by the
 * time steps gives out.
 */
#include "engine/ui/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// The reference holds only until the next clip is added, since the vector may move its elements.
AnimationClip& Animation::AddClip(AnimationClip clip) {
  clips.push_back(std::move(clip));
  return clips.back();
}

void Animation::Play(const std::string& name) {
  for (auto& c : clips)
    if (name.empty() || c.name == name) {
      player_.Play(&c);
      // Advances by no time at once, without waiting for the next Update.
      player_.Advance(GetObject(), 0);
      return;
    }
  Log::Warn("The animation \"" + name + "\" of \"" + GetObject().name + "\" does not exist");
}

void Animation::Stop() { player_.Stop(); }

bool Animation::IsPlaying(const std::string& name) const {
  return player_.Playing() && player_.Clip() && player_.Clip()->name == name;
}

void Animation::Start() {
  if (playOnStart && !clips.empty()) Play();
}

void Animation::Update() {
  float dt = 0;
  if (steps.Step(Clock(), GetEngine(), player_.Playing(), dt, GetObject())) player_.Advance(GetObject(), dt);
}

void Animator::AddState(const std::string& name, AnimationClip clip) {
  clip.name = name;
  states[name] = std::move(clip);
}

void Animator::AddBool(const std::string& name, std::string whenTrue, std::string whenFalse) {
  // Starts as false without playing whenFalse, so a first SetBool to false plays nothing.
  parameters[name] = {false, std::move(whenTrue), std::move(whenFalse)};
}

void Animator::Play(const std::string& state) {
  auto it = states.find(state);
  if (it == states.end()) {
    Log::Warn("The animator of \"" + GetObject().name + "\" has no state \"" + state + "\"");
    return;
  }
  current_ = state;
  // The player can keep this pointer while other states are added, as map entries stay where they
  // are.
  player_.Play(&it->second);
  player_.Advance(GetObject(), 0);
}

void Animator::SetBool(const std::string& name, bool value) {
  // An unknown name is created here with no states bound, so its value is remembered but plays
  // nothing.
  Parameter& p = parameters[name];
  bool changed = p.value != value;
  p.value = value;
  const std::string& state = value ? p.whenTrue : p.whenFalse;
  if (changed && !state.empty()) Play(state);
}

bool Animator::GetBool(const std::string& name) const {
  auto it = parameters.find(name);
  return it != parameters.end() && it->second.value;
}

void Animator::Start() {
  if (!entryState.empty()) Play(entryState);
}

void Animator::Update() {
  float dt = 0;
  if (steps.Step(Clock(), GetEngine(), player_.Playing(), dt, GetObject())) player_.Advance(GetObject(), dt);
}

}  // namespace engine
