/*
 * Times the intro as a chain: 2.5 seconds after Start the exit and the fade begin, and offObjeTime
 * seconds later the menu loads.
 */
#include "menu/LogIni.h"

#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "game-state/SceneIndex.h"

void LogIni::Start() {
  animator_ = GetObject().Get<engine::Animator>();
  Invoke(&LogIni::Closing, 2.5);
}

void LogIni::Closing() {
  if (animator_) animator_->Play(nameAnimation);
  if (fade) {
    fade->SetActive(true);
    if (auto* anim = fade->Get<engine::Animation>()) anim->Play();
  }
  Invoke(&LogIni::LoadMenu, offObjeTime);
}

void LogIni::LoadMenu() { LoadScene(scene::Menu); }
