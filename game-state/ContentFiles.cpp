/*
 * Turns the text files of the content folder into prompts, entry lists and tables of lists. The
 * path functions build a relative path from the language code; the readers join it to the content
 * folder, fetch the text through ReadTextFile, then split it into lines or parse it as JSON.
 * Failures come back as data: an empty or partial result, with a line in the optional problem list
 * headed by the relative path. The list readers leave markers in the entries, and ReadPrompt takes
 * them off one entry at a time. Nothing is kept between calls.
 */
#include "game-state/ContentFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>

#include "engine/core/SafeFile.h"
#include "engine/core/Numbers.h"

namespace {

std::string Code(GameLanguage language) { return std::string(LanguageCode(language)); }

// The rank of each marker in the order they must come in.
int MarkerRank(const std::string& name) {
  // Group and pair share a rank, which is how ReadPrompt notices that an entry has both. Only the
  // "timer " prefix is tested here, so "[timer x]" is a known marker with a bad number and comes
  // off the text, while "[timer]" ranks 0 and stays in it.
  if (name == "touch") return 1;
  if (name == "drink") return 2;
  if (name.rfind("timer ", 0) == 0) return 3;
  if (name == "group" || name == "pair") return 4;
  return 0;
}

std::optional<int> TimerSeconds(const std::string& digits) {
  // The digit test refuses signs and spaces, and the length limit keeps the number small before it
  // is converted.
  if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  auto n = engine::WholeNumber(digits);
  // Both ends are allowed: 5 and 300 pass, 4 and 301 do not.
  if (!n || *n < kTimerMinSeconds || *n > kTimerMaxSeconds) return std::nullopt;
  return n;
}

std::vector<std::string> ReadLinesFile(const std::string& contentDir, const std::string& relative,
                                       std::vector<std::string>* problems) {
  auto text = ReadTextFile(contentDir + "/" + relative);
  if (!text) {
    if (problems) problems->push_back(relative + ": missing");
    return {};
  }
  return EntryLines(*text);
}

DareTruthTable ReadDareTruthFile(const std::string& contentDir, const std::string& relative,
                                 std::span<const char* const> keys, std::vector<std::string>* problems) {
  DareTruthTable table;
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(relative + ": " + what);
  };
  auto text = ReadTextFile(contentDir + "/" + relative);
  if (!text) {
    problem("missing");
    return table;
  }
  // The false turns exceptions off: malformed JSON gives a discarded value, tested next, instead
  // of a throw.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem("not a JSON object");
    return table;
  }
  for (const char* key : keys) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_object()) {
      problem(std::string("no \"") + key + "\" object");
      continue;
    }
    // The entry is created before its lists are checked, so a key whose object exists is in the
    // table even when both lists are bad. A key without an object gets no entry at all.
    DareTruthLists& lists = table[key];
    // The pairs hold pointers into the table's entry, so the texts pushed below land in the table
    // and not in a copy.
    for (auto [name, list] : {std::pair{"dares", &lists.dares}, std::pair{"truths", &lists.truths}}) {
      auto items = it->find(name);
      if (items == it->end() || !items->is_array()) {
        problem(std::string("\"") + key + "\" has no list of " + name);
        continue;
      }
      // A text that is not one keeps its slot, empty, so that every other text stays at its slot number.
      for (const auto& item : *items) {
        list->push_back(item.is_string() ? item.get<std::string>() : std::string());
        if (!item.is_string()) problem(std::string("one of the ") + name + " of \"" + key + "\" is not a text");
      }
    }
  }
  return table;
}

// Forms exist in all eight languages.
bool HasFormLanguage(GameLanguage language) {
  switch (language) {
    case GameLanguage::None: return false;
    default: return true;
  }
}

}  // namespace

std::string_view LanguageSuffix(GameLanguage language, DeckKind kind) {
  switch (language) {
    case GameLanguage::Spanish: return "Esp";
    case GameLanguage::English: return "Ingle";
    case GameLanguage::Portuguese: return "Portugues";
    case GameLanguage::French: return "Frances";
    // Italian dares and truths are spelled differently. The spelling becomes part of a file name
    // through CouplesDeckName, so changing it here means renaming the decks too.
    case GameLanguage::Italian: return kind == DeckKind::Dare ? "Italioano" : "Italiano";
    case GameLanguage::Indonesian: return "Indone";
    case GameLanguage::Russian: return "Ruso";
    case GameLanguage::German: return "Aleman";
    case GameLanguage::None: return "";
  }
  return "";
}

// Takes one marker off per turn of the loop. "[touch] [timer 30] Hug": touch closes at 6, the
// space at 7 is skipped and reading goes on at 8; the timer closes at 17, so the text starts at
// 19, "Hug". Problems are collected rather than ending the read, except that an unknown marker
// stops it.
Prompt ReadPrompt(const std::string& line) {
  Prompt p;
  std::size_t at = 0;
  int last = 0;
  while (at < line.size() && line[at] == '[') {
    std::size_t close = line.find(']', at);
    // A bracket that is never closed counts as ordinary text, without a problem.
    if (close == std::string::npos) break;
    std::string name = line.substr(at + 1, close - at - 1);
    int rank = MarkerRank(name);
    if (rank == 0) {
      p.problems.push_back("unknown tag \"[" + name + "]\"");
      break;
    }
    if (rank <= last)
      p.problems.push_back(rank == 4 && last == 4 ? "an entry is for the group or for a pair, not both: \"[" + name + "]\""
                                                  : "tags repeated or out of order (touch, drink, timer, group or pair): \"[" +
                                                        name + "]\"");
    // Keeping the highest rank, not the latest, reports each marker that comes too late: in
    // "[timer 9] [touch] [drink]" both touch and drink are named. Their flags are still set.
    last = std::max(last, rank);
    if (rank == 1) p.tags.touch = true;
    if (rank == 2) p.tags.drink = true;
    if (rank == 4) (name == "group" ? p.tags.group : p.tags.pair) = true;
    if (rank == 3) {
      // Rank 3 guarantees the six characters of "timer ", so the cut at 6 cannot run past the end.
      // A refused number leaves the entry untimed.
      if (auto seconds = TimerSeconds(name.substr(6))) p.tags.timerSeconds = *seconds;
      else
        p.problems.push_back("a timer takes whole seconds from " + std::to_string(kTimerMinSeconds) + " to " +
                             std::to_string(kTimerMaxSeconds) + ": \"[" + name + "]\"");
    }
    at = close + 1;
    // Also true when the line ends right after the marker. Extra spaces are then skipped, so the
    // text does not start with a blank.
    if (at >= line.size() || line[at] != ' ' || (at + 1 < line.size() && line[at + 1] == ' ')) {
      p.problems.push_back("a tag is followed by exactly one space: \"[" + name + "]\"");
      while (at < line.size() && line[at] == ' ') ++at;
    } else {
      ++at;
    }
  }
  // The position is at most the line's length, where substr gives an empty text and does not
  // throw.
  p.text = line.substr(at);
  return p;
}

DeckListTable ParseDeckLists(std::string_view json, const std::string& name, std::vector<std::string>* problems) {
  DeckListTable table;
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(name + ": " + what);
  };
  nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem("not a JSON object");
    return table;
  }
  for (const char* deck : kDeckListNames) {
    auto it = doc.find(deck);
    if (it == doc.end() || !it->is_array()) {
      problem(std::string("no list for ") + deck);
      continue;
    }
    // Unlike the dare and truth lists, an entry that is not a text is dropped and the later ones
    // move up: "a", 5, "b" gives "a", "b". The deck's key appears with its first text, so an empty
    // list leaves no key in the table.
    for (const auto& item : *it)
      if (item.is_string()) table[deck].push_back(item.get<std::string>());
      else problem(std::string("an entry of ") + deck + " is not a text");
  }
  return table;
}

std::string ForfeitsPath(GameLanguage language) { return "forfeits/" + Code(language) + ".json"; }

DeckListTable ReadForfeits(const std::string& contentDir, GameLanguage language, std::vector<std::string>* problems) {
  std::string relative = ForfeitsPath(language);
  auto text = ReadTextFile(contentDir + "/" + relative);
  if (!text) {
    if (problems) problems->push_back(relative + ": missing");
    return {};
  }
  return ParseDeckLists(*text, relative, problems);
}

std::string NamePartner(std::string text, const std::string& partner) {
  // The search resumes after the inserted name, so a name that itself contains the mark is not
  // replaced again, which would never end.
  for (auto at = text.find(kPartnerMark); at != std::string::npos; at = text.find(kPartnerMark, at + partner.size()))
    text.replace(at, kPartnerMark.size(), partner);
  return text;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string* problem) {
  // Shipped files only: a plain file of a bounded size; a folder or a device in its place reads as missing.
  return engine::ReadFileCapped(path, kMaxContentFile, problem, true);
}

// A line holding only carriage returns becomes empty and is skipped; a line of spaces is kept as
// an entry.
std::vector<std::string> EntryLines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) {
    while (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

std::string CouplesDeckName(DeckKind kind, int level, GameLanguage language) {
  std::string name = kind == DeckKind::Dare ? "retos" : "verdades";
  // Spanish decks carry no language part although LanguageSuffix has one for them: a Spanish truth
  // at level 1 is "verdadesS", an Italian one "verdadesItalianoS".
  if (language != GameLanguage::Spanish) name += LanguageSuffix(language, kind);
  return name + (level == 0 ? "D" : "S");
}

std::string CouplesDeckPath(DeckKind kind, int level, GameLanguage language) {
  return "couples/" + Code(language) + "/" + CouplesDeckName(kind, level, language) + ".txt";
}

std::vector<std::string> ReadCouplesDeck(const std::string& contentDir, DeckKind kind, int level, GameLanguage language,
                                         std::vector<std::string>* problems) {
  return ReadLinesFile(contentDir, CouplesDeckPath(kind, level, language), problems);
}

bool HasFormDefaults(GameLanguage language) { return HasFormLanguage(language); }
std::string FormDefaultsPath(GameLanguage language) { return "forms/" + Code(language) + ".json"; }

// Only the keys in kFormModes are looked up; other keys in the file are ignored without a problem.
// The length of a list is not compared with kSlotsPerList, so check the size before using a slot
// number.
DareTruthTable ReadFormDefaults(const std::string& contentDir, GameLanguage language, std::vector<std::string>* problems) {
  return ReadDareTruthFile(contentDir, FormDefaultsPath(language), kFormModes, problems);
}

bool HasCouplesPresets(GameLanguage language) { return HasFormLanguage(language); }
std::string CouplesPresetsPath(GameLanguage language) { return "couples-presets/" + Code(language) + ".json"; }

DareTruthTable ReadCouplesPresets(const std::string& contentDir, GameLanguage language,
                                  std::vector<std::string>* problems) {
  return ReadDareTruthFile(contentDir, CouplesPresetsPath(language), kPresetLevels, problems);
}

std::string InfinityTruthsPath(GameLanguage language) { return "infinity/" + Code(language) + ".txt"; }

// Lines come back as written; a marker at the front of one is still part of the text.
std::vector<std::string> ReadInfinityTruths(const std::string& contentDir, GameLanguage language,
                                            std::vector<std::string>* problems) {
  return ReadLinesFile(contentDir, InfinityTruthsPath(language), problems);
}
