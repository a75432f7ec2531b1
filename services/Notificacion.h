#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// A reminder 42 hours ahead, in Spanish in every language. The next change of the game's pause state
// cancels it with every other pending reminder.
class Notificacion : public engine::Behaviour {
 public:
  static constexpr const char* Titulo = "Has girar la botella";
  static constexpr const char* Contenido = "Rompe los momentos aburridos";
  static constexpr engine::Color kSmallIconColor{0, 0, 1, 1};
  static constexpr double kHours = 42;

  void Notifi();
};
