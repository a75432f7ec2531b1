#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game-state/GameLanguage.h"

// The readers of the text formats under content/ that more than one part of the game uses: tagged
// prompt lines, the couples decks, the form defaults, the couples presets and the infinity truths. The
// game and the content check read through these and nothing else.

enum class DeckKind { Dare, Truth };

// The language part of a deck's file name: "Esp", "Ingle", "Italioano" for Italian dares...
std::string_view LanguageSuffix(GameLanguage language, DeckKind kind);

// What an entry's leading markers say about it, so that a player can be spared some kinds of entry:
// "[touch] " contact with another person, "[drink] " drinking, "[timer N] " a dare lasting N seconds.
struct PromptTags {
  bool touch = false;
  bool drink = false;
  int timerSeconds = 0;  // 0: untimed
  bool group = false;    // everyone plays: a vote, pointing at someone, all at once
  bool pair = false;     // the chosen player and a second one, named where the text holds kPartnerMark
  bool Any() const { return touch || drink || timerSeconds > 0 || group || pair; }
  bool operator==(const PromptTags&) const = default;
};
inline constexpr int kTimerMinSeconds = 5, kTimerMaxSeconds = 300;
// Where a [pair] entry names its second player: a name from the roster, or the language's "someone".
inline constexpr std::string_view kPartnerMark = "{2}";
// The text with the second player's name in the place of the mark (every place, should there be more).
std::string NamePartner(std::string text, const std::string& partner);

// One entry as the player sees it, with the markers taken off its front. Markers go in the order
// touch, drink, timer, then group or pair (never both), each followed by one space; what breaks that is named in `problems` (the
// markers that can be read are still taken off, an unknown one stays in the text).
struct Prompt {
  std::string text;
  PromptTags tags;
  std::vector<std::string> problems;
};
Prompt ReadPrompt(const std::string& line);

// The largest shipped content file read; a larger one reads as missing.
inline constexpr std::size_t kMaxContentFile = 1u << 20;
// `problem`, when given, says in a few words why a file could not be read.
std::optional<std::string> ReadTextFile(const std::string& path, std::string* problem = nullptr);
// The entries of a one-entry-per-line file: line ends (LF or CRLF) cut, empty lines skipped, nothing
// else changed.
std::vector<std::string> EntryLines(const std::string& text);

// Couples decks: content/couples/<lang>/<name>.txt, one fragment per line. Level 0 is the bolder one
// ("...D" files), level 1 the milder one ("...S"). A dare is shown between the woman's name and the
// man's, a truth after the man's name and before the woman's.
inline constexpr int kCouplesLevels[] = {0, 1};
std::string CouplesDeckName(DeckKind kind, int level, GameLanguage language);  // "retosIngleD", "verdadesS"...
std::string CouplesDeckPath(DeckKind kind, int level, GameLanguage language);  // from the content folder
// Missing files are named in `problems` and give an empty list.
std::vector<std::string> ReadCouplesDeck(const std::string& contentDir, DeckKind kind, int level, GameLanguage language,
                                         std::vector<std::string>* problems);

// Fifteen dares and fifteen truths per key, in slot order.
struct DareTruthLists {
  std::vector<std::string> dares, truths;
  const std::vector<std::string>& Of(DeckKind kind) const { return kind == DeckKind::Dare ? dares : truths; }
};
using DareTruthTable = std::map<std::string, DareTruthLists>;
inline constexpr std::size_t kSlotsPerList = 15;

// The texts a new form starts with, by mode ("1" light, "0" bolder, "3" the most intimate):
// content/forms/<lang>.json, in all eight languages.
inline constexpr const char* kFormModes[] = {"1", "0", "3"};
bool HasFormDefaults(GameLanguage language);
std::string FormDefaultsPath(GameLanguage language);
DareTruthTable ReadFormDefaults(const std::string& contentDir, GameLanguage language, std::vector<std::string>* problems);

// The couples presets by level ("1" milder, "0" bolder): fragments read between two names, kept
// exactly as written, spaces included. content/couples-presets/<lang>.json, in all eight languages.
inline constexpr const char* kPresetLevels[] = {"1", "0"};
bool HasCouplesPresets(GameLanguage language);
std::string CouplesPresetsPath(GameLanguage language);
DareTruthTable ReadCouplesPresets(const std::string& contentDir, GameLanguage language, std::vector<std::string>* problems);

// Lists by fixed deck, as the prize and forfeit files hold them: {"Atrevido": [...], "Divertido": [...], ...},
// the seven names in the order of the families. A list missing or not a list of texts is named in
// `problems` (`name` heads each problem) and stays empty.
using DeckListTable = std::map<std::string, std::vector<std::string>>;
inline constexpr const char* kDeckListNames[] = {"Atrevido", "Divertido", "Caliente", "Sexuales",
                                                 "Suaves",   "Picantes",  "Locos"};
DeckListTable ParseDeckLists(std::string_view json, const std::string& name, std::vector<std::string>* problems);

// The forfeits the lose card offers, per fixed deck: content/forfeits/<lang>.json, each entry with the
// markers of a deck entry ([touch], [drink]). A missing file gives empty lists (the group picks then).
std::string ForfeitsPath(GameLanguage language);
DeckListTable ReadForfeits(const std::string& contentDir, GameLanguage language, std::vector<std::string>* problems);

// The infinity game's light truths: content/infinity/<lang>.txt, one per line.
std::string InfinityTruthsPath(GameLanguage language);
std::vector<std::string> ReadInfinityTruths(const std::string& contentDir, GameLanguage language,
                                            std::vector<std::string>* problems);
