#include "game-ui/TapGuard.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace {
engine::CanvasGroup& Group(engine::Object& o) {
  if (auto* g = o.Get<engine::CanvasGroup>()) return *g;
  return o.Add<engine::CanvasGroup>();
}
}  // namespace

void TapGuard::OnEnable() {
  shownAt_ = Clock().RealTime();
  Group(GetObject()).interactable = false;
}

void TapGuard::Update() {
  auto& group = Group(GetObject());
  if (!group.interactable && Clock().RealTime() - shownAt_ >= kRealSeconds) group.interactable = true;
}
