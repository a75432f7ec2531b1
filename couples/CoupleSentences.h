#pragma once

#include <string>

#include "game-state/GameLanguage.h"

// The two sentences of a couples round. A truth is asked of the man about the woman, in the language's
// own question form: "Juan, ¿te gusta Ana?" in Spanish, "Juan, do you like Ana?" in English, "Juan, tu
// aimes Ana ?" in French. A dare is read from the woman to the man: "Ana baila con Juan", with exactly
// one space on each side of the entry, whatever it begins or ends with.
std::string TruthSentence(const std::string& man, const std::string& entry, const std::string& woman,
                          GameLanguage language);
std::string DareSentence(const std::string& woman, const std::string& entry, const std::string& man);
