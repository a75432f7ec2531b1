/*
 * Decides when a button may act, runs its listeners on a tap, and at each late update writes the
 * look of its state into the graphics of its subtree, leaving out nested buttons. Usability is
 * worked out afresh at each call, so a group switched off higher up takes effect at the next one.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

bool GroupsAllow(const Object& o) {
  for (const Object* p = &o; p; p = p->Parent())
    if (auto* g = p->Get<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

void TintSubtree(Object& o, Color tint) {
  for (auto& c : o.Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get())) g->tint = tint;
  for (auto& child : o.Children())
    if (!child->Get<Button>()) TintSubtree(*child, tint);
}

}  // namespace

bool Button::IsUsable() const {
  return interactable && enabled && GetObject().ActiveInHierarchy() && GroupsAllow(GetObject());
}

void Button::Click() {
  if (!IsUsable()) return;
  // Listeners may change the list (a panel rebuilding itself): call a copy.
  auto listeners = listeners_;
  for (auto& l : listeners) {
    // A listener that throws a std::exception is logged, and the ones after it still run.
    try {
      l();
    } catch (const std::exception& e) {
      Log::Error("The control \"" + GetObject().name + "\" failed: " + e.what());
    }
  }
}

void Button::LateUpdate() {
  Color tint{1, 1, 1, 1};
  if (!IsUsable()) tint = disabledTint;
  else if (pressed_) tint = pressedTint;
  TintSubtree(GetObject(), tint);
}

}  // namespace engine
