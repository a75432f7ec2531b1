/*
 * Loads label texts from JSON into a map from key to eight strings, and looks them up by language.
 * Read gathers the files of a folder and Parse takes one text; both go through Add, which reports
 * faults through a callback and keeps whatever is usable. Lookups never fail: an unknown key gives
 * empty texts.
 */
#include "game-ui/LabelTable.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

namespace {

// Slot order of every Texts array. Index below and the numbered slots in Translate rely on it, so
// a change here has to be made there too: German is slot 7, "de".
constexpr const char* kCodes[8] = {"es", "en", "pt", "fr", "it", "id", "ru", "de"};

int Index(GameLanguage language) {
  switch (language) {
    case GameLanguage::Spanish: return 0;
    case GameLanguage::English: return 1;
    case GameLanguage::Portuguese: return 2;
    case GameLanguage::French: return 3;
    case GameLanguage::Italian: return 4;
    case GameLanguage::Indonesian: return 5;
    case GameLanguage::Russian: return 6;
    case GameLanguage::German: return 7;
    case GameLanguage::None: return 1;
  }
  return 1;
}

}  // namespace

LabelTable LabelTable::Read(const std::string& contentDir, std::vector<std::string>* problems) {
  LabelTable table;
  auto problem = [&](const std::string& p) {
    if (problems) problems->push_back(p);
    else engine::Log::Warn("Label content: " + p);
  };
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& f : std::filesystem::directory_iterator(contentDir + "/labels", ec))
    if (f.path().extension() == ".json") files.push_back(f.path());
  // Directory order is unspecified; sorting makes problems come out in the same order, and the
  // same file win, on each run.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::string why;
    auto text = engine::ReadFileCapped(path.string(), kMaxFile, &why, true);
    // A file that cannot be read is reported and passed over; the others still load.
    if (!text) problem(path.string() + ": not read: " + why);
    else table.Add(*text, path.string(), problem);
  }
  return table;
}

LabelTable LabelTable::Parse(std::string_view json, std::vector<std::string>* problems) {
  LabelTable table;
  table.Add(json, "labels", [problems](const std::string& p) {
    if (problems) problems->push_back(p);
  });
  return table;
}

void LabelTable::Add(std::string_view json, const std::string& name, const std::function<void(const std::string&)>& problem) {
  // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
  auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem(name + ": not a JSON object");
    return;
  }
  for (auto& [key, langs] : doc.items()) {
    // Reported but not refused: the later definition replaces the earlier one below.
    if (texts_.count(key)) problem(name + ": the key " + key + " is defined twice");
    Texts texts;
    for (int i = 0; i < 8; ++i) {
      // A value that is not an object counts as lacking all eight languages. The key is stored
      // even so, with empty strings in the missing slots.
      auto it = langs.is_object() ? langs.find(kCodes[i]) : langs.end();
      if (it == langs.end() || !it->is_string()) problem(name + ": " + key + " has no " + kCodes[i] + " text");
      else texts[i] = it->get<std::string>();
    }
    texts_[key] = std::move(texts);
  }
}

const LabelTable& LabelTable::Shipped(const std::string& contentDir) {
  // Read gets no problem list here, so faults in the content go to the log as warnings.
  return engine::LoadOnce<LabelTable>(contentDir, [](const std::string& dir) { return Read(dir); });
}

const LabelTable::Texts& LabelTable::Get(const std::string& key) const {
  // Static, because the caller receives a reference that must outlive this call.
  static const Texts none{};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    engine::Log::Warn("No label texts for " + key);
    return none;
  }
  return it->second;
}

const std::string& LabelTable::Text(const std::string& key, GameLanguage language) const {
  return Get(key)[static_cast<std::size_t>(Index(language))];
}
