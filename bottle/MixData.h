#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// The icon that tells from which deck a Mix draw came. Outside the Mix deck it hides for the scene.
class MixData : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> imagenes;  // one per Mix slot, in slot order
  int stado = 0;
  engine::Image* getImage = nullptr;
  int itenGet = 0;

  void Start() override;
  void ChangeIcoMix();

 private:
  void Refresh();
};
