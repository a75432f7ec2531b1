#pragma once

#include <string>
#include <vector>

#include "game-state/GameLanguage.h"

// The truths the quick editor suggests (content/infinity/<lang>.txt, through the shared content reader);
// English serves the languages outside the eight. Read once per program; empty, with a log line, when the
// file cannot be read.
const std::vector<std::string>& InfinityTruths(const std::string& contentDir, GameLanguage language);
