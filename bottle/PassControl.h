#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "game-state/ContentFiles.h"

namespace engine {
class Object;
}

class GetData;
class ObjGiro;

// The scene object that holds the pass control (and the dare timer).
inline constexpr const char* kPassControlObject = "Pasar Turno";

// A player may pass the truth or dare they were dealt, once a turn: a new one of the same kind is drawn
// in its place, and it counts as neither done nor not done. Passes are logged and counted for the
// standings.
class PassControl : public engine::Behaviour {
 public:
  GetData* bank = nullptr;
  ObjGiro* bottle = nullptr;
  engine::Object* truthPass = nullptr;  // the pass controls of the truth and the dare panels
  engine::Object* darePass = nullptr;
  int passes = 0;                        // in this game
  std::map<std::string, int> byPlayer;   // in named play

  // The task panel of a turn opens: the pass shows unless it was used in this turn.
  void Shown();
  void Pass(DeckKind kind);
  bool UsedThisTurn() const;

 private:
  int usedInRound_ = -1;
};
