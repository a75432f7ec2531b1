#include "couples/CouplePresets.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"

namespace {

// Fills one list of 15; a list of another length or with a non-text is a problem, and its set is not used.
bool ReadList(const nlohmann::json& level, const char* kind, std::array<std::string, 15>& out, std::string& problem) {
  auto it = level.find(kind);
  if (it == level.end() || !it->is_array() || it->size() != out.size()) {
    problem = std::string("\"") + kind + "\" is not a list of 15";
    return false;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (!(*it)[i].is_string()) {
      problem = std::string("\"") + kind + "\" " + std::to_string(i + 1) + " is not a text";
      return false;
    }
    out[i] = (*it)[i].get<std::string>();
  }
  return true;
}

}  // namespace

const CouplePresetSet* CouplePresets::Find(int set, GameLanguage language) const {
  auto it = sets.find({set, language});
  return it == sets.end() ? nullptr : &it->second;
}

CouplePresets CouplePresets::Read(const std::string& contentDir) {
  CouplePresets out;
  for (GameLanguage language : kLanguages) {
    std::string path = contentDir + "/couples-presets/" + std::string(LanguageCode(language)) + ".json";
    std::ifstream in(path);
    if (!in) {
      out.problems.push_back("missing " + path);
      continue;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      out.problems.push_back(path + ": not a JSON object");
      continue;
    }
    for (int level : {0, 1}) {
      auto it = doc.find(std::to_string(level));
      std::string problem = "no level " + std::to_string(level);
      CouplePresetSet set;
      if (it != doc.end() && it->is_object() && ReadList(*it, "dares", set.dares, problem) &&
          ReadList(*it, "truths", set.truths, problem))
        out.sets[{level, language}] = std::move(set);
      else
        out.problems.push_back(path + ": level " + std::to_string(level) + ": " + problem);
    }
  }
  return out;
}

const CouplePresets& CouplePresets::Shipped(const std::string& contentDir) {
  return engine::LoadOnce<CouplePresets>(contentDir, [](const std::string& dir) {
    CouplePresets presets = Read(dir);
    for (const auto& p : presets.problems) engine::Log::Warn("Couples presets: " + p);
    return presets;
  });
}
