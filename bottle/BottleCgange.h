#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

// The bottle's skin: classic, wine or cola, kept under "bottle".
class BottleCgange : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> clasica, vino, cola;
  int count = 0;

  void Start() override;
  void ChangeBottle();

 private:
  void Show(const std::shared_ptr<engine::Sprite>& sprite);
};
