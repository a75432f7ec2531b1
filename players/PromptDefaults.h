#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game-state/GameLanguage.h"

// The prompt form's default texts: for the mode codes 0, 1 and 3 and six languages (es en pt fr it de),
// 15 dares and 15 truths, from content/forms/<lang>.json:
//   {"1": {"dares": [15 texts], "truths": [15 texts]}, "0": {…}, "3": {…}}
inline constexpr int kPromptSlots = 15;

struct PromptSet {
  std::array<std::string, kPromptSlots> dares, truths;  // slot k at index k − 1; empty where there is none
};

// Every mode code of one file; problems (a missing file, bad JSON, a list of the wrong length, a text that
// is not one) are appended to `problems`, and what could be read is kept.
std::map<int, PromptSet> ReadPromptFile(const std::string& path, std::vector<std::string>* problems);
// The defaults of a mode code and language, read once per program; empty texts for a language outside the
// six, a mode code without defaults, or a file that cannot be read (with a log line).
const PromptSet& PromptDefaults(const std::string& contentDir, int modeCode, GameLanguage language);
// The six languages that have defaults.
bool HasPromptDefaults(GameLanguage language);
