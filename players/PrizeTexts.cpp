/*
 * Reads prize texts, a list for each deck, from a language's JSON file and keeps what is usable.
 * LoadPrizes picks the file, ReadPrizeFile fetches it and ParsePrizes sorts it into the table.
 * Problems are collected as messages on the way and logged at the end, so a bad file gives a
 * smaller or empty table and not a failure.
 */
#include "players/PrizeTexts.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

PrizeTable ReadPrizeFile(const std::string& path, std::vector<std::string>* problems) {
  PrizeTable table;
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(path + ": " + what);
  };
  std::string why;
  auto text = engine::ReadFileCapped(path, kMaxPrizeFile, &why, true);
  if (!text) {
    problem("not read: " + why);
    return table;
  }
  return ParsePrizes(*text, path, problems);
}

PrizeTable ParsePrizes(std::string_view json, const std::string& name, std::vector<std::string>* problems) {
  PrizeTable table;
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(name + ": " + what);
  };
  nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem("not a JSON object");
    return table;
  }
  for (const char* deck : kPrizeDecks) {
    // A missing list costs only its own deck: the others are still read, and the table gets no key
    // for it.
    auto it = doc.find(deck);
    if (it == doc.end() || !it->is_array()) {
      problem(std::string("no list for ") + deck);
      continue;
    }
    for (const auto& item : *it)
      if (item.is_string()) table[deck].push_back(item.get<std::string>());
      else problem(std::string("a prize of ") + deck + " is not a text");
  }
  return table;
}

PrizeTable LoadPrizes(const std::string& contentDir, GameLanguage language) {
  std::string code(LanguageCode(language));
  // A language without a code falls back to the English file.
  if (code.empty()) code = "en";
  std::vector<std::string> problems;
  PrizeTable table = ReadPrizeFile(contentDir + "/prizes/" + code + ".json", &problems);
  for (const auto& p : problems) engine::Log::Warn("Prize content: " + p);
  return table;
}
