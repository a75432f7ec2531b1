/*
 * Plays the closing state, then hides the panel through a delayed call, which is made even when
 * there is no animation to play.
 */
#include "game-ui/animatorPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Animation.h"

void animatorPanel::Start() { animator_ = GetObject().Get<engine::Animator>(); }

void animatorPanel::BackAnimation() {
  // BackAnimation may be called before Start has found the animator.
  if (!animator_) animator_ = GetObject().Get<engine::Animator>();
  if (animator_ && animator_->HasState(nameAnimation)) animator_->Play(nameAnimation);
  Invoke(&animatorPanel::Ocultar, offObjeTime);
}

void animatorPanel::Ocultar() {
  if (offObject) offObject->SetActive(false);
}
