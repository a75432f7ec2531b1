#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

// The rating panel's five stars: each has a cover over it, and a hidden cover shows its star as chosen.
// Choosing k stars uncovers stars 1 to k and covers the rest.
class TouchRate : public engine::Behaviour {
 public:
  engine::Object* Star1 = nullptr;
  engine::Object* Star2 = nullptr;
  engine::Object* Star3 = nullptr;
  engine::Object* Star4 = nullptr;
  engine::Object* Star5 = nullptr;

  void Start() override;
  void UnaStrella() { Elegir(1); }
  void DosStrella() { Elegir(2); }
  void TresStrellas() { Elegir(3); }
  void CuatroStrellas() { Elegir(4); }
  void CincoStrellas() { Elegir(5); }
  void Elegir(int stars);
};
