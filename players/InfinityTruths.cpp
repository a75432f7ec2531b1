/*
 * Serves one list per language, loaded through LoadOnce under the file's path, so later calls skip
 * the reading and its warnings.
 */
#include "players/InfinityTruths.h"

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"
#include "game-state/ContentFiles.h"

const std::vector<std::string>& InfinityTruths(const std::string& contentDir, GameLanguage language) {
  // This comes first because both the path and the read use the language.
  if (language == GameLanguage::None) language = GameLanguage::English;
  return engine::LoadOnce<std::vector<std::string>>(
      contentDir + "/" + InfinityTruthsPath(language), [&](const std::string&) {
        std::vector<std::string> problems;
        auto truths = ReadInfinityTruths(contentDir, language, &problems);
        std::erase_if(truths, [](const std::string& t) { return t.find_first_not_of(" \t") == std::string::npos; });
        for (const auto& line : problems) engine::Log::Warn("Suggested truths: " + line);
        return truths;
      });
}
