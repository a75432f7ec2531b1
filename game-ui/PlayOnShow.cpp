/*
 * Looks the animator up at each show; without one, or without the named state, nothing plays.
 */
#include "game-ui/PlayOnShow.h"

#include "engine/core/Object.h"
#include "engine/ui/Animation.h"

void PlayOnShow::OnEnable() {
  if (auto* animator = GetObject().Get<engine::Animator>(); animator && animator->HasState(state)) animator->Play(state);
}
