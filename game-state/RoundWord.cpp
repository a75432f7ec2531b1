/*
 * Each word is a string literal, so callers never free it; the return after the switch covers a
 * value cast from outside the enumerators.
 */
#include "game-state/RoundWord.h"

const char* RoundWord(GameLanguage language) {
  switch (language) {
    case GameLanguage::Spanish: return "Ronda ";
    case GameLanguage::English: return "Round ";
    case GameLanguage::Portuguese: return "Rodada ";
    case GameLanguage::French: return "Manche ";
    case GameLanguage::Italian: return "Turno ";
    case GameLanguage::German: return "Runde ";
    case GameLanguage::Indonesian: return "Ronde ";
    case GameLanguage::Russian: return "Раунд ";
    case GameLanguage::None: return nullptr;
  }
  return nullptr;
}
