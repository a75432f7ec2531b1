#pragma once

#include <array>
#include <string>

#include "game-state/GameLanguage.h"

// The prompt form's default texts for a mode code (0, 1 or 3) and a language with defaults (es en pt fr
// it de), from content/forms/<lang>.json through the shared content reader.
inline constexpr int kPromptSlots = 15;

struct PromptSet {
  std::array<std::string, kPromptSlots> dares, truths;  // slot k at index k − 1; empty where there is none
};

// Read once per program and language; empty texts for a language outside the six, a mode code without
// defaults, or a file that cannot be read (with a log line).
const PromptSet& PromptDefaults(const std::string& contentDir, int modeCode, GameLanguage language);
