#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"

// The file an own deck travels in, UTF-8 JSON (docs/OWN_DECKS.md):
//   {"format": "brindalia-own-deck", "version": 1, "truths": ["…"], "dares": ["…"]}
inline constexpr const char* kOwnDeckFormat = "brindalia-own-deck";
inline constexpr int kOwnDeckVersion = 1;
inline constexpr std::size_t kOwnDeckMaxBytes = 256 * 1024;
inline constexpr const char* kOwnDeckFileName = "brindalia-own-deck.json";

struct OwnDeck {
  std::vector<std::string> truths, dares;
};

enum class OwnDeckProblem {
  None,
  TooLarge,      // more than kOwnDeckMaxBytes
  NotText,       // not UTF-8 text
  NotDeck,       // text, but not an own deck of this format
  NewerVersion,  // an own deck of a version this game does not know yet
};

struct OwnDeckRead {
  OwnDeckProblem problem = OwnDeckProblem::None;
  // Only when there is no problem: the entries as the lists take them (CleanOwnEntry), without empty ones
  // and without repeats, in the file's order.
  OwnDeck deck;
};

engine::Bytes WriteOwnDeck(const OwnDeck& deck);
// Checks the whole file before anything is taken from it.
OwnDeckRead ReadOwnDeck(const engine::Bytes& bytes);

// An entry as the lists take it: line breaks and other control characters as spaces, runs of blanks as
// one, no blanks at either end, at most kOwnEntryLength characters.
std::string CleanOwnEntry(std::string_view text);
// Well-formed UTF-8: no stray or overlong bytes, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);
