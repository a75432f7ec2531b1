#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A node of a scene: a name, a tag, an active flag, children, a rectangle layout inside its parent and a
// transform, and the components that give it looks and behaviour. Objects are owned by their parent;
// the scene owns the root.
class Object {
 public:
  Object(Scene& scene, std::string name, Object* parent);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag;
  RectLayout layout;
  Transform transform;

  Scene& GetScene() const { return *scene_; }
  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object* Child(std::size_t index) const;
  std::size_t ChildIndex() const;

  // Creates a child at the end of the child list (drawn last, on top of its siblings).
  Object& AddChild(std::string childName);
  Object& AddChild(std::string childName, const RectLayout& childLayout);
  // Moves this object to the end of its parent's children (draws it on top).
  void SetAsLastSibling();

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Marks the object for destruction at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // A descendant by name, depth first; the object itself counts.
  Object* Find(std::string_view objectName);

  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInChildren() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Geometry. Local space has its origin at the pivot of the own rectangle.
  Rect LocalRect() const;        // own rectangle in own local space (before own scale)
  Vec2 Size() const { return {LocalRect().w, LocalRect().h}; }
  Affine LocalMatrix() const;    // own local space -> parent local space
  Affine WorldMatrix() const;    // own local space -> canvas
  Vec2 WorldPosition() const { return WorldMatrix().Apply({0, 0}); }
  void SetWorldPosition(Vec2 p);
  float WorldRotation() const;
  Vec2 WorldScale() const;
  // The four canvas corners of the own rectangle: bottom left, top left, top right, bottom right.
  void WorldCorners(Vec2 out[4]) const;
  bool ContainsWorldPoint(Vec2 p) const;

 private:
  friend class Scene;
  void AttachComponent(std::unique_ptr<Component> c);
  Vec2 PivotInParent() const;

  Scene* scene_;
  Object* parent_;
  bool active_ = true;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *c;
  AttachComponent(std::move(c));
  return ref;
}

template <class T>
T* Object::Get() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* Object::GetInChildren() const {
  if (auto* t = Get<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetInChildren<T>()) return t;
  return nullptr;
}

}  // namespace engine
