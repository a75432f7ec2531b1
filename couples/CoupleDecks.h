#pragma once

#include <map>
#include <string>
#include <vector>

#include "game-state/GameLanguage.h"

enum class CoupleKind { Dare, Truth };

// The couples content comes in two sets, numbered as written: set 1 is the milder one (dances, songs, a
// kiss on the cheek), set 0 the bolder one. The normal couples level plays set 1 and the daring level
// set 0; -1 for any other level.
int CoupleContentSet(int couplesLevel);

// A couples deck's name, by content set (0: "…D", 1: "…S"), kind and language: "retosD",
// "verdadesIngleS", "retosItalioanoD"… Empty for a set other than 0 and 1 or a language outside the eight.
std::string CoupleDeckName(int set, CoupleKind kind, GameLanguage language);

// The 32 couples decks as shipped: content/couples/<lang>/<name>.txt, one entry per line, no title line.
// Entries are kept as written (a dare is read between two names, so its spaces matter); blank lines are
// left out. A missing file gives an empty deck and a problem.
struct CoupleDecks {
  std::map<std::string, std::vector<std::string>> decks;  // by CoupleDeckName
  std::vector<std::string> problems;

  static CoupleDecks Read(const std::string& contentDir);
  // Read once per program and folder; problems go to the log.
  static const CoupleDecks& Shipped(const std::string& contentDir);
};
