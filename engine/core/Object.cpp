/*
 * Keeps a tree of named objects and works out where each one sits on the canvas. Additions,
 * effective activity changes and destruction are reported to the scene, which runs the hooks and
 * later frees what was marked. Geometry is computed on demand up the parent chain, with no cached
 * matrices: the layout gives a rectangle and pivot inside the parent, and the transform then
 * moves, turns and scales about that pivot.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string objectName, Object* parent)
    : name(std::move(objectName)), scene_(&scene), parent_(parent) {}

Object::~Object() = default;

Object* Object::Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

std::size_t Object::ChildIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

Object& Object::AddChild(std::string childName) {
  scene_->NoteChange();
  children_.push_back(std::make_unique<Object>(*scene_, std::move(childName), this));
  return *children_.back();
}

Object& Object::AddChild(std::string childName, const RectLayout& childLayout) {
  Object& child = AddChild(std::move(childName));
  child.layout = childLayout;
  return child;
}

void Object::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  // Only this entry moves: with A as this object, [A, B, C] becomes [B, C, A]. The objects keep
  // their addresses, since just the owning pointers shift.
  std::rotate(it, it + 1, siblings.end());
}

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  bool was = ActiveInHierarchy();
  active_ = active;
  // Under an inactive parent the flag changes but the scene is not told, since the effective state
  // is false before and after.
  if (was != ActiveInHierarchy()) scene_->ActivationChanged(*this, !was);
}

void Object::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  scene_->MarkDestroyed(*this);
}

Object* Object::Find(std::string_view objectName) {
  if (name == objectName && !destroyed_) return this;
  for (auto& child : children_)
    if (Object* found = child->Find(objectName)) return found;
  return nullptr;
}

void Object::AttachComponent(std::unique_ptr<Component> c) {
  // The owner is set only here, after the component's constructor has run, so that constructor
  // cannot use GetScene() or GetEngine().
  c->object_ = this;
  components_.push_back(std::move(c));
  scene_->NoteChange();
}

static Rect ParentLocalRect(const Object* parent) {
  if (parent) return parent->LocalRect();
  return Scene::Canvas();
}

Rect Object::LocalRect() const {
  Rect r = layout.Resolve(ParentLocalRect(parent_));
  // The pivot becomes the origin: a 100 by 40 rectangle with pivot (0.5, 0.5) gives x -50, y -20.
  return {-layout.pivot.x * r.w, -layout.pivot.y * r.h, r.w, r.h};
}

Vec2 Object::PivotInParent() const {
  Rect r = layout.Resolve(ParentLocalRect(parent_));
  return {r.x + layout.pivot.x * r.w, r.y + layout.pivot.y * r.h};
}

Affine Object::LocalMatrix() const {
  return Affine::Translate(PivotInParent() + transform.position) * Affine::Rotate(transform.rotation) *
         Affine::Scale(transform.scale);
}

Affine Object::WorldMatrix() const {
  Affine m = LocalMatrix();
  // Ancestors multiply from the left, so a point passes through this object's matrix first and the
  // root's last.
  for (const Object* o = parent_; o; o = o->parent_) m = o->LocalMatrix() * m;
  return m;
}

void Object::SetWorldPosition(Vec2 p) {
  Vec2 inParent = parent_ ? parent_->WorldMatrix().Inverse().Apply(p) : p;
  // The position is relative to the layout's pivot, so that part is taken off again.
  transform.position = inParent - PivotInParent();
}

float Object::WorldRotation() const {
  float r = 0;
  for (const Object* o = this; o; o = o->parent_) r += o->transform.rotation;
  return r;
}

Vec2 Object::WorldScale() const {
  Vec2 s{1, 1};
  for (const Object* o = this; o; o = o->parent_) s = s * o->transform.scale;
  return s;
}

void Object::WorldCorners(Vec2 out[4]) const {
  Rect r = LocalRect();
  Affine m = WorldMatrix();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.Top()});
  out[2] = m.Apply({r.Right(), r.Top()});
  out[3] = m.Apply({r.Right(), r.y});
}

bool Object::ContainsWorldPoint(Vec2 p) const {
  Vec2 local = WorldMatrix().Inverse().Apply(p);
  Rect r = LocalRect();
  return local.x >= r.x && local.x <= r.Right() && local.y >= r.y && local.y <= r.Top();
}

Scene& Component::GetScene() const { return object_->GetScene(); }
Engine& Component::GetEngine() const { return object_->GetScene().GetEngine(); }

}  // namespace engine
