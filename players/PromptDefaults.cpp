/*
 * Supplies the prompt form's default texts. PromptDefaults loads a language's file through
 * LoadOnce, Read turns it into one PromptSet per mode code, and the caller gets a reference into
 * that map.
 */
#include "players/PromptDefaults.h"

#include <map>
#include <vector>

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game-state/ContentFiles.h"

namespace {

void Fill(std::array<std::string, kPromptSlots>& slots, const std::vector<std::string>& texts) {
  // A shorter list leaves the remaining slots empty; texts past the fifteenth are dropped.
  for (std::size_t k = 0; k < slots.size() && k < texts.size(); ++k) slots[k] = texts[k];
}

std::map<int, PromptSet> Read(const std::string& contentDir, GameLanguage language) {
  std::vector<std::string> problems;
  std::map<int, PromptSet> sets;
  for (const auto& [mode, lists] : ReadFormDefaults(contentDir, language, &problems)) {
    auto code = engine::WholeNumber(mode);
    if (!code) continue;  // only the modes the reader knows come here
    PromptSet& set = sets[*code];
    Fill(set.dares, lists.dares);
    Fill(set.truths, lists.truths);
  }
  for (const auto& line : problems) engine::Log::Warn("Prompt form content: " + line);
  return sets;
}

}  // namespace

const PromptSet& PromptDefaults(const std::string& contentDir, int modeCode, GameLanguage language) {
  static const PromptSet none;
  if (!HasFormDefaults(language)) return none;
  // The returned reference points into this map, so it relies on LoadOnce keeping the map alive.
  const auto& sets = engine::LoadOnce<std::map<int, PromptSet>>(
      contentDir + "/" + FormDefaultsPath(language), [&](const std::string&) { return Read(contentDir, language); });
  auto it = sets.find(modeCode);
  return it == sets.end() ? none : it->second;
}
