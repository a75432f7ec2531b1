#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// The word spoken between a player's name and a drawn truth ("...  Verdad.", "...  True."...), set from the game language when the
// scene starts.
class verdadtext : public engine::Behaviour {
 public:
  std::string text = "...  ";
  void Start() override;
};
