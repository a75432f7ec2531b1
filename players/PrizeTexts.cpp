/*
 * Turns a language into a prize file path, reads the file under a size cap and passes its text to
 * the shared deck list parser. Problems collect in one list, which LoadPrizes logs.
 */
#include "players/PrizeTexts.h"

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
  return ParseDeckLists(json, name, problems);
}

PrizeTable LoadPrizes(const std::string& contentDir, GameLanguage language) {
  std::string code(LanguageCode(language));
  // Without this, an empty code would ask for a file named just ".json".
  if (code.empty()) code = "en";
  std::vector<std::string> problems;
  PrizeTable table = ReadPrizeFile(contentDir + "/prizes/" + code + ".json", &problems);
  for (const auto& p : problems) engine::Log::Warn("Prize content: " + p);
  return table;
}
