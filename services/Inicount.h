#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}
class CalmMoment;

// The rating panel's day counter: each call of ComproCali counts the day if it differs from the last one
// counted ("OldTime", "IniCounter"); the call that finds the counter at 2 opens the rating panel 5
// seconds later (or, with a panel open then, at the first calm moment after) and starts the count again.
class Inicount : public engine::Behaviour {
 public:
  std::string NowTime;    // today's day string
  std::string Oldtiempo;  // the stored one
  int IniCount = 0;       // "IniCounter" as ComproCali found it
  engine::Object* PanelCalifi = nullptr;
  CalmMoment* calm = nullptr;  // when due, the panel waits for it
  std::string storePage;

  static constexpr double kDelay = 5;

  void ComproCali();
  // Opens the game's store page and remembers that the game was rated.
  void Calificar();
  // Not now: counting starts again.
  void AhoraNo();
  void MostrarPanel();
  // Whether this start counted the day that asks for a rating: the panel opens, or has opened.
  bool Asking() const { return IniCount == 2; }
};
