#include "players/PromptDefaults.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"

namespace {

void ReadList(const nlohmann::json& set, const char* name, std::array<std::string, kPromptSlots>& out,
              const std::string& where, std::vector<std::string>* problems) {
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(where + " " + name + ": " + what);
  };
  auto it = set.find(name);
  if (it == set.end() || !it->is_array()) return problem("missing");
  if (it->size() != kPromptSlots) problem(std::to_string(it->size()) + " texts instead of 15");
  for (std::size_t k = 0; k < it->size() && k < out.size(); ++k) {
    const auto& text = (*it)[k];
    if (text.is_string()) out[k] = text.get<std::string>();
    else problem("slot " + std::to_string(k + 1) + " is not a text");
  }
}

}  // namespace

bool HasPromptDefaults(GameLanguage language) {
  switch (language) {
    case GameLanguage::Spanish:
    case GameLanguage::English:
    case GameLanguage::Portuguese:
    case GameLanguage::French:
    case GameLanguage::Italian:
    case GameLanguage::German: return true;
    default: return false;
  }
}

std::map<int, PromptSet> ReadPromptFile(const std::string& path, std::vector<std::string>* problems) {
  std::map<int, PromptSet> table;
  auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(path + ": " + what);
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem("missing");
    return table;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem("not a JSON object");
    return table;
  }
  for (int mode : {1, 0, 3}) {
    auto it = doc.find(std::to_string(mode));
    if (it == doc.end() || !it->is_object()) {
      problem("no texts for mode " + std::to_string(mode));
      continue;
    }
    PromptSet& set = table[mode];
    std::string where = path + ": mode " + std::to_string(mode);
    ReadList(*it, "dares", set.dares, where, problems);
    ReadList(*it, "truths", set.truths, where, problems);
  }
  return table;
}

const PromptSet& PromptDefaults(const std::string& contentDir, int modeCode, GameLanguage language) {
  static const PromptSet none;
  if (!HasPromptDefaults(language)) return none;
  std::string path = contentDir + "/forms/" + std::string(LanguageCode(language)) + ".json";
  const auto& table = engine::LoadOnce<std::map<int, PromptSet>>(path, [](const std::string& p) {
    std::vector<std::string> problems;
    auto read = ReadPromptFile(p, &problems);
    for (const auto& line : problems) engine::Log::Warn("Prompt form content: " + line);
    return read;
  });
  auto it = table.find(modeCode);
  return it == table.end() ? none : it->second;
}
