/*
 * Finds the panel that back should close by walking the scene's active objects on each press.
 * Panels take part through a ClosesOnBack marker, which CloseOnBack adds, and BackKey and
 * AnyPanelOpen share the same walk.
 */
#include "game-ui/BackKey.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/animatorPanel.h"

namespace {

// Depth first in drawing order: the last open panel met is the one on top.
void Walk(engine::Object& o, ClosesOnBack*& top) {
  // An inactive object hides its whole subtree, so markers under a closed panel are not met.
  if (!o.ActiveSelf()) return;
  // A marker without a close action is passed over.
  if (auto* panel = o.Get<ClosesOnBack>(); panel && panel->close) top = panel;
  for (auto& child : o.Children()) Walk(*child, top);
}

}  // namespace

ClosesOnBack* BackKey::Topmost() const {
  ClosesOnBack* top = nullptr;
  Walk(GetObject().GetScene().Root(), top);
  return top;
}

void BackKey::Update() {
  if (!GetInput().backPressed) return;
  if (ClosesOnBack* panel = Topmost()) panel->close();
  else if (onBare) onBare();
}

bool AnyPanelOpen(engine::Scene& scene) {
  ClosesOnBack* top = nullptr;
  Walk(scene.Root(), top);
  return top != nullptr;
}

ClosesOnBack& CloseOnBack(engine::Object& panel, std::function<void()> close) {
  // Marking a panel twice replaces its action instead of adding a second marker.
  auto& marker = panel.Get<ClosesOnBack>() ? *panel.Get<ClosesOnBack>() : panel.Add<ClosesOnBack>();
  marker.close = std::move(close);
  return marker;
}

ClosesOnBack& CloseOnBack(const Modal& modal) {
  // The closer's address is captured, not the Modal, which may be gone by the time back is
  // pressed.
  animatorPanel* closer = &modal.closer;
  return CloseOnBack(modal.root, [closer] { closer->BackAnimation(); });
}
