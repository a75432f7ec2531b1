#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// Cycles the pictures of an icon: 3 seconds after its scene starts and every 2 seconds after that the
// picture on its own object becomes the next of `changeImage`; after the last one it rests for one step.
class Gift : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> changeImage;
  int tempI = 0;

  void Start() override;

 private:
  void Cambiar();
  engine::Image* image_ = nullptr;
};
