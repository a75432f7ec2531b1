#pragma once

#include "game-state/GameLanguage.h"

// The word before a round number on the game tables ("Ronda 3/10", "Round 3"), with its space; null for
// a language outside the eight, whose counter is left alone. A round of a game, not a round shape.
const char* RoundWord(GameLanguage language);
