#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// The deck loader: 3 game seconds after the scene starts it cuts each of its text blocks into sentences
// and installs the first 47 as decks of the question bank, by the loader's table of positions.
class orderReto : public engine::Behaviour {
 public:
  std::vector<std::string> inputs;
  std::vector<std::string> sentencesArray;

  void Start() override;
  void SetParametros();
  void SeparateSentences(const std::string& text);
};
