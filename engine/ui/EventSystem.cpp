#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MainControl.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

bool TakesTaps(const Object& o) {
  // A graphic counts only while it is enabled and a raycast target; a Button or ScrollView counts
  // in whatever state it is.
  for (auto& c : o.Components()) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled) return true;
    if (dynamic_cast<Button*>(c.get()) || dynamic_cast<ScrollView*>(c.get())) return true;
  }
  return false;
}

// Goes depth first, parent before children, and lets a later hit overwrite an earlier one, so the
// last match in tree order wins. Children are visited even when the point is outside their parent,
// as they may stick out of it; only a mask cuts them off.
void Walk(Object& o, Vec2 p, Object*& hit) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  if (auto* g = o.Get<CanvasGroup>(); g && !g->blocksRaycasts) return;
  bool inside = o.ContainsWorldPoint(p);
  if (o.Get<Mask>() && !inside) return;  // nothing outside a mask can be hit
  if (inside && TakesTaps(o)) hit = &o;
  for (auto& child : o.Children()) Walk(*child, p, hit);  // later children lie on top
}

// The search starts at the object itself, so a hit on a label inside a button leads to that
// button. A null object gives null.
template <class T>
T* Nearest(Object* o) {
  for (; o; o = o->Parent())
    if (auto* t = o->Get<T>()) return t;
  return nullptr;
}

// Compares addresses and never follows `component`, so it can be asked about a component that is
// already gone.
bool Holds(const Object& o, const void* component) {
  for (auto& c : o.Components())
    if (c.get() == component) return true;
  for (auto& child : o.Children())
    if (Holds(*child, component)) return true;
  return false;
}

bool OnCanvas(Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= Scene::kCanvasWidth && p.y <= Scene::kCanvasHeight;
}

Vec2 Centre(const Object& o) {
  Vec2 c[4];
  o.WorldCorners(c);
  return (c[0] + c[2]) / 2;
}

bool IsAncestor(const Object* ancestor, const Object* o) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

// A tap at the control's centre would reach it.
bool Reachable(Scene& scene, Object& control) {
  Object* hit = EventSystem::HitTest(scene, Centre(control));
  if (!hit) return false;
  // A field must be hit itself, while a button may be hit through a child such as its label.
  if (control.Get<InputField>()) return hit == &control;
  return Nearest<Button>(hit) == control.Get<Button>();
}

// The scroll view the control was scrolled out of, when that view itself can be reached.
ScrollView* ScrolledAway(Scene& scene, Object& control) {
  for (Object* o = control.Parent(); o; o = o->Parent())
    if (auto* view = o->Get<ScrollView>(); view && view->content && IsAncestor(view->content, &control)) {
      // The view's centre is tested in place of the control's, which may be clipped by the view.
      // Anything inside the view counts as a hit on it.
      Object* hit = EventSystem::HitTest(scene, Centre(*o));
      return hit && IsAncestor(o, hit) ? view : nullptr;
    }
  return nullptr;
}

void Collect(Scene& scene, Object& o, std::vector<Object*>& out) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  if (auto* g = o.Get<CanvasGroup>(); g && !g->blocksRaycasts) return;
  auto* button = o.Get<Button>();
  // An unusable button is left out of the list, but its children are still searched.
  bool control = (button && button->IsUsable()) || o.Get<InputField>();
  if (control && (Reachable(scene, o) || ScrolledAway(scene, o))) out.push_back(&o);
  for (auto& child : o.Children()) Collect(scene, *child, out);
}

// A tap reaches the control at its centre or in the middle of one of its quarters: a hint laid over a
// card's centre leaves the card reachable.
bool ReachableAnywhere(Scene& scene, Object& control) {
  if (Reachable(scene, control)) return true;
  Vec2 c[4];
  control.WorldCorners(c);
  for (Vec2 corner : c) {
    Vec2 p = (Centre(control) + corner) / 2;
    Object* hit = EventSystem::HitTest(scene, p);
    if (hit && Nearest<Button>(hit) == control.Get<Button>()) return true;
  }
  return false;
}

void FindMainControl(Scene& scene, Object& o, Object*& best, float& bestDistance) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  if (auto* g = o.Get<CanvasGroup>(); g && !g->blocksRaycasts) return;
  if (o.Get<MainControl>()) {
    auto* button = o.Get<Button>();
    if (button && button->IsUsable() && ReachableAnywhere(scene, o)) {
      float d = (Centre(o) - Scene::Canvas().Center()).Length();
      if (d < bestDistance) {
        best = &o;
        bestDistance = d;
      }
    }
  }
  for (auto& child : o.Children()) FindMainControl(scene, *child, best, bestDistance);
}

// The main control a tap can reach, nearest the middle of the canvas; null when none is marked or shown.
Object* MainControlOf(Scene& scene) {
  Object* best = nullptr;
  float distance = 1e9f;
  FindMainControl(scene, scene.Root(), best, distance);
  return best;
}

// Brings a control scrolled out of sight to the middle of its view.
void ScrollIntoView(Scene& scene, Object& control) {
  ScrollView* view = ScrolledAway(scene, control);
  // Without a range there is nothing to scroll, and the division below would be by zero.
  if (!view || view->Range() <= 0) return;
  Vec2 at = Centre(control), middle = Centre(view->GetObject());
  // y grows upwards, so the vertical difference is taken the other way round: a control 200 units
  // below the middle, with a Range of 800, adds 0.25 to the value.
  float away = view->horizontal ? at.x - middle.x : middle.y - at.y;
  view->SetValue(std::clamp(view->Value() + away / view->Range(), 0.0f, 1.0f));
}

}  // namespace

std::vector<Object*> EventSystem::KeyboardControls(Scene& scene) {
  std::vector<Object*> out;
  Collect(scene, scene.Root(), out);
  // Reading order: rows from the top, then left to right; controls a few units apart in height share a row.
  std::stable_sort(out.begin(), out.end(), [](Object* a, Object* b) {
    Vec2 pa = Centre(*a), pb = Centre(*b);
    if (std::abs(pa.y - pb.y) > 24) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return out;
}

void EventSystem::Navigate(Scene& scene, NavKey key) {
  std::vector<Object*> controls = KeyboardControls(scene);
  auto at = std::find(controls.begin(), controls.end(), scene.keyFocus);
  if (at == controls.end()) scene.keyFocus = nullptr;
  if (key == NavKey::Activate) {
    if (!scene.keyFocus) scene.keyFocus = MainControlOf(scene);
    if (!scene.keyFocus) return;
    if (auto* field = scene.keyFocus->Get<InputField>()) SetFocus(field);
    else if (auto* button = scene.keyFocus->Get<Button>(); button && button->IsUsable()) Press(scene, *button);
    return;
  }
  if (controls.empty()) return;
  bool back = key == NavKey::Previous || key == NavKey::Up || key == NavKey::Left;
  std::ptrdiff_t n = static_cast<std::ptrdiff_t>(controls.size());
  std::ptrdiff_t i = scene.keyFocus ? (at - controls.begin()) + (back ? -1 : 1) : (back ? n - 1 : 0);
  scene.keyFocus = controls[static_cast<std::size_t>((i % n + n) % n)];
  // Moving away from a field ends its typing.
  if (focused_ && &focused_->GetObject() != scene.keyFocus) SetFocus(nullptr);
  ScrollIntoView(scene, *scene.keyFocus);
  Log::Info("Keyboard on: " + scene.keyFocus->name);
}

// The wheel scrolls the innermost view under the pointer that can move, a list inside a page first; a
// sideways view (the carousel) takes the wheel's turn too.
void EventSystem::Wheel(Scene& scene, Vec2 notches, Vec2 at) {
  for (Object* o = HitTest(scene, at); o; o = o->Parent()) {
    auto* view = o->Get<ScrollView>();
    if (!view || !view->enabled || view->Range() <= 0) continue;
    float along = view->horizontal ? (notches.x != 0 ? notches.x : -notches.y) : -notches.y;
    if (along == 0) continue;
    float before = view->Value();
    view->Scroll(along * wheelStep);
    if (view->Value() != before) return;
  }
}

Object* EventSystem::HitTest(Scene& scene, Vec2 p) {
  if (!OnCanvas(p)) return nullptr;  // a tap in a letterbox bar reaches nothing
  Object* hit = nullptr;
  Walk(scene.Root(), p, hit);
  return hit;
}

void EventSystem::Reset() {
  ringOn_ = nullptr;
  pressed_ = nullptr;
  pressedField_ = nullptr;
  dragView_ = nullptr;
  focused_ = nullptr;
  down_ = dragging_ = false;
}

bool EventSystem::StillThere(Scene& scene, const void* component) const {
  return component && Holds(scene.Root(), component);
}

void EventSystem::SetFocus(InputField* field) {
  // Going from one field straight to another, the old one ends its edit before the new one gains
  // focus, and onTextInput is called once, with true.
  if (focused_ == field) return;
  if (focused_) focused_->Focus(false);
  focused_ = field;
  if (focused_) focused_->Focus(true);
  if (onTextInput) onTextInput(focused_ != nullptr);
}

void EventSystem::Dispatch(Scene& scene, Input& input) {
  if (scene_ != &scene) {
    Reset();
    scene_ = &scene;
    if (onTextInput) onTextInput(false);
  }
  if (focused_ && (!StillThere(scene, focused_) || !focused_->GetObject().ActiveInHierarchy())) {
    focused_ = nullptr;
    if (onTextInput) onTextInput(false);
  }
  for (const PointerEvent& e : input.pointerEvents) {
    switch (e.kind) {
      case PointerEvent::Kind::Down: PointerDown(scene, e.position); break;
      case PointerEvent::Kind::Move: PointerMove(scene, e.position); break;
      case PointerEvent::Kind::Up: PointerUp(scene, e.position); break;
    }
  }
  if (input.wheel.x != 0 || input.wheel.y != 0) Wheel(scene, input.wheel, input.wheelAt);
  InputField* before = focused_;
  for (NavKey key : input.navKeys) Navigate(scene, key);
  // A field the keyboard just went into starts taking typing from the next frame: the Enter that opened
  // it must not close it again.
  bool justOpened = focused_ && focused_ != before;
  // The keyboard leaves a control that went away or was covered.
  if (scene.keyFocus && input.navKeys.empty()) {
    Object* f = scene.keyFocus;
    if (f->IsDestroyed() || !f->ActiveInHierarchy() || !(Reachable(scene, *f) || ScrolledAway(scene, *f))) scene.keyFocus = nullptr;
  }
  // Once the keyboard is in use, a new screen puts it on its main control.
  if (!input.navKeys.empty()) keyboardUsed_ = true;
  if (!scene.keyFocus && keyboardUsed_) scene.keyFocus = MainControlOf(scene);
  // A field the keyboard ring lands on takes typing at once, however the ring got there.
  if (scene.keyFocus != ringOn_) {
    ringOn_ = scene.keyFocus;
    if (auto* field = ringOn_ ? scene.keyFocus->Get<InputField>() : nullptr) {
      SetFocus(field);
      justOpened = true;
    }
  }
  if (focused_ && !justOpened) {
    InputField* field = focused_;
    field->TakeInput(input.text, input.editKeys, input.composition);
    if (!field->Focused()) SetFocus(nullptr);
  }
}

void EventSystem::Press(Scene& scene, Button& button) {
  InputField* field = button.keepsTyping;
  button.Click();
  if (field && StillThere(scene, field) && field->GetObject().ActiveInHierarchy()) SetFocus(field);
}

void EventSystem::PointerDown(Scene& scene, Vec2 p) {
  down_ = true;
  dragging_ = false;
  downAt_ = lastAt_ = p;
  Object* hit = HitTest(scene, p);
  pressed_ = Nearest<Button>(hit);
  if (pressed_ && !pressed_->IsUsable()) pressed_ = nullptr;
  if (pressed_) pressed_->SetPressed(true);
  pressedField_ = hit ? hit->Get<InputField>() : nullptr;
  dragView_ = Nearest<ScrollView>(hit);
  bool keeps = pressed_ && pressed_->keepsTyping == focused_;
  if (focused_ && pressedField_ != focused_ && !keeps) SetFocus(nullptr);
}

void EventSystem::PointerMove(Scene& scene, Vec2 p) {
  if (!down_) return;
  if (dragView_ && !StillThere(scene, dragView_)) dragView_ = nullptr;
  // Past the threshold the press becomes a drag, and the button and field are let go so that the
  // release clicks nothing. The first Drag covers the whole way from the press and later ones only
  // the step since the last move: with a threshold of 12, moves to 8, 15 and 20 units give
  // nothing, 15 and 5.
  if (!dragging_ && dragView_ && (p - downAt_).Length() > dragThreshold) {
    dragging_ = true;
    dragView_->BeginDrag();
    if (pressed_ && StillThere(scene, pressed_)) pressed_->SetPressed(false);
    pressed_ = nullptr;
    pressedField_ = nullptr;
    dragView_->Drag(p - downAt_);
  } else if (dragging_ && dragView_) {
    dragView_->Drag(p - lastAt_);
  }
  lastAt_ = p;
}

void EventSystem::PointerUp(Scene& scene, Vec2 p) {
  if (dragging_ && dragView_ && StillThere(scene, dragView_)) dragView_->EndDrag();
  if (pressed_ && StillThere(scene, pressed_)) {
    pressed_->SetPressed(false);
    if (Nearest<Button>(HitTest(scene, p)) == pressed_) Press(scene, *pressed_);
  }
  if (pressedField_ && StillThere(scene, pressedField_) && HitTest(scene, p) == &pressedField_->GetObject())
    SetFocus(pressedField_);
  pressed_ = nullptr;
  pressedField_ = nullptr;
  dragView_ = nullptr;
  down_ = dragging_ = false;
}

}  // namespace engine
