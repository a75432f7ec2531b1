#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game-state/ContentFiles.h"
#include "game-state/GameLanguage.h"

// The prize lists of the seven fixed decks, by the deck's name ("Atrevido", "Divertido", "Caliente",
// "Sexuales", "Suaves", "Picantes", "Locos"), from content/prizes/<lang>.json. English serves languages
// without their own file. A list that cannot be read is empty, with a log line.
// Each prize may start with the markers of a deck entry ([touch], [drink]): the winner's limits apply.
using PrizeTable = DeckListTable;
inline constexpr const auto& kPrizeDecks = kDeckListNames;
PrizeTable LoadPrizes(const std::string& contentDir, GameLanguage language);
// Reads one prize file; problems (bad JSON, missing lists) are appended to `problems`.
PrizeTable ReadPrizeFile(const std::string& path, std::vector<std::string>* problems);
// The same from the file's text; `name` heads its problems.
PrizeTable ParsePrizes(std::string_view json, const std::string& name, std::vector<std::string>* problems);
// Prize files are a few kilobytes; a far larger one is refused rather than read.
inline constexpr std::size_t kMaxPrizeFile = 1u << 20;
