#pragma once

namespace engine {

class Object;
class Scene;
class Engine;

// Anything that hangs on an object: the engine's own parts (labels, buttons, pictures...) and the game's
// behaviours.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object_; }
  Scene& GetScene() const;
  Engine& GetEngine() const;

  bool enabled = true;

 private:
  friend class Object;
  Object* object_ = nullptr;
};

}  // namespace engine
