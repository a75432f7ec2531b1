#pragma once

#include <string>
#include <vector>

#include "game-state/GameLanguage.h"

// The truths the quick editor suggests, one a line in content/infinity/<lang>.txt (no title line); blank
// lines are skipped. English serves the languages outside the eight.
std::vector<std::string> ReadInfinityTruths(const std::string& path, std::vector<std::string>* problems);
// Read once per program; empty, with a log line, when the file cannot be read.
const std::vector<std::string>& InfinityTruths(const std::string& contentDir, GameLanguage language);
