#pragma once

#include <map>
#include <string>
#include <vector>

#include "game-state/ContentFiles.h"

// The couples content comes in two sets, numbered as written: set 1 is the milder one (dances, songs, a
// kiss on the cheek), set 0 the bolder one. The normal couples level plays set 1 and the daring level
// set 0; -1 for any other level.
int CoupleContentSet(int couplesLevel);

// The 32 couples decks as shipped (content/couples, read by ReadCouplesDeck), by their names
// ("retosD", "verdadesIngleS"…), their markers ("[touch] ", "[drink] ") taken off into `tags`, entry by
// entry. A missing file gives an empty deck and a problem.
struct CoupleDecks {
  std::map<std::string, std::vector<std::string>> decks;
  std::map<std::string, std::vector<PromptTags>> tags;
  std::vector<std::string> problems;

  static CoupleDecks Read(const std::string& contentDir);
  // Read once per program and folder; problems go to the log.
  static const CoupleDecks& Shipped(const std::string& contentDir);
};
