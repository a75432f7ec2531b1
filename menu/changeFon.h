#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class Object;
struct Sprite;
}  // namespace engine

// The mode backdrop: a tap on one of five mode cards puts that mode's picture on "PanelesModo", plays the
// tap animation and lights the mode's particles only.
class changeFon : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> divertidos, atrevidos, calientes, sexuales, parejas;
  engine::Animation* clicAniButtonModos = nullptr;
  engine::Object* ParDivertido = nullptr;
  engine::Object* ParAtrevido = nullptr;
  engine::Object* ParCaliente = nullptr;
  engine::Object* ParSexu = nullptr;
  engine::Object* ParPareja = nullptr;

  void ClickDivertido();
  void ClickAtrevido();
  void ClickCaliente();
  void ClickSexuales();
  void ClickParejas();
  // A short buzz under the finger; it does not ask the vibration setting.
  void TouchVibration();

 private:
  void Cambiar(const std::shared_ptr<engine::Sprite>& picture, engine::Object* particles);
};
