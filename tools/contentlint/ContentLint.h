#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game-state/GameLanguage.h"

// The content check: every deck, loader block, prize list, couples deck, form default, couples preset
// and infinity truth of every language, read with the game's own readers and measured with its own text
// layout. Each problem is one line, "<file> [<entry>]: <what is wrong>".
namespace lint {

std::vector<std::string> CheckContent(const std::string& contentDir);

// What one sentence breaks of the style sheet by the word lists of its language (content/lint/<lang>.json):
// "touch without consent", "rating people"…; nothing when it passes. Tags are not looked at.
std::vector<std::string> RulesBroken(const std::string& contentDir, GameLanguage language, const std::string& text);

// A Markdown table of the entries of every content file, a row per deck and a column per language.
std::string CountsTable(const std::string& contentDir);

// content/README.md holds the table between these markers.
inline constexpr std::string_view kCountsBegin = "<!-- counts:begin -->";
inline constexpr std::string_view kCountsEnd = "<!-- counts:end -->";
// The table a README holds, or nothing when it lacks the markers.
std::optional<std::string> TableInReadme(const std::string& readme);
// The README with its table replaced, or nothing when it lacks the markers.
std::optional<std::string> ReadmeWithTable(const std::string& readme, const std::string& table);

// What is wrong with a couples sentence as the game puts it together with the two names: each name
// once, no doubled spaces, a capital where a sentence starts, and the language's punctuation (a truth
// ends in "?", after a no-break space in French, and holds the Spanish "¿"; a dare ends without a mark).
std::vector<std::string> CoupleSentenceProblems(const std::string& sentence, bool truth, GameLanguage language,
                                                const std::string& first, const std::string& second);

// Lower case for the scripts of the eight languages (Latin with its accents, Cyrillic).
std::string LowerCase(std::string_view text);
// A line that names a deck instead of being one of its entries: "Fun — Dares", "Picantes - Retos".
bool LooksLikeDeckTitle(const std::string& line);

}  // namespace lint
