#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// The rating panel's picture, which follows the number of stars chosen: changeImages holds the pictures
// for 1 to 5 stars, in order.
class DinamiRate : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> changeImages;

  void Start() override;
  void UnaStrella() { Mostrar(1); }
  void DosEstrellas() { Mostrar(2); }
  void TresEstrellas() { Mostrar(3); }
  void CuatroEstrellas() { Mostrar(4); }
  void CincoEstrellas() { Mostrar(5); }
  void Mostrar(int stars);

 private:
  engine::Image* image_ = nullptr;
};
