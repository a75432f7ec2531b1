#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game-state/ContentFiles.h"
#include "game-state/GameLanguage.h"
#include "game-state/Modes.h"

// A deck's name: kind, family and language suffix, by the four naming patterns of the families
// ("retosTraviesoIngle", "verdadesRusoS", "retosPicarosEsp", "retoBorrachosAleman", "retosC"...).
std::string DeckName(Family family, DeckKind kind, GameLanguage language);
inline constexpr std::array kContentLanguages{GameLanguage::Spanish, GameLanguage::English, GameLanguage::Portuguese,
                                              GameLanguage::French,  GameLanguage::Italian, GameLanguage::Indonesian,
                                              GameLanguage::Russian, GameLanguage::German};

// The 47 decks that the deck loader replaces, by block position.
struct LoaderSlot {
  Family family;
  DeckKind kind;
  GameLanguage language;
};
const std::vector<LoaderSlot>& LoaderTable();
std::optional<int> LoaderPosition(Family family, DeckKind kind, GameLanguage language);

// Where a deck's file lives under content/: "decks/en/retosCasualIngle.txt", or under blocks/ for the
// loader's decks.
std::string DeckPath(Family family, DeckKind kind, GameLanguage language);

// The game's decks as shipped in content/: one entry per line in decks/<lang>/<deck>.txt, and the
// loader's text blocks in blocks/<lang>/<deck>.txt, one entry per line too, in block order. Every line
// is a playable entry. Entries lose their tag markers here: decks and blocks hold the texts as shown,
// and the markers are kept aside as tags.
struct DeckLibrary {
  std::map<std::string, std::vector<std::string>> decks;  // every deck not filled by the loader
  std::vector<std::string> blocks;                        // the 47 blocks, by loader position
  // Every deck's tags, entry by entry in the order AllDecks() gives the entries.
  std::map<std::string, std::vector<PromptTags>> tags;
  std::vector<std::string> problems;  // files missing or unreadable, markers that cannot be read

  // Reads the folder once per program; later calls return the same library.
  static const DeckLibrary& Shipped(const std::string& contentDir);
  static DeckLibrary Read(const std::string& contentDir);
  // Every deck of the game, the loader's ones split from their blocks.
  std::map<std::string, std::vector<std::string>> AllDecks() const;
  // The tags of a deck's entries; none for a deck the library does not have.
  const std::vector<PromptTags>& Tags(const std::string& deck) const;
};

// A deck file's entries: its lines without their ends, empty ones left out.
std::vector<std::string> DeckLines(const std::string& text);
// Decks and blocks are tens of kilobytes; a far larger file is refused rather than read.
inline constexpr std::size_t kMaxDeckFile = 1u << 20;

// Splits a loader block into sentences: cut at line feeds, then at "/", dropping pieces that are empty at
// that point, trimming white space at both ends; a piece of blanks alone yields one empty sentence.
std::vector<std::string> SplitSentences(const std::string& block);
