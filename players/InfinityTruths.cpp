#include "players/InfinityTruths.h"

#include <fstream>

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"

std::vector<std::string> ReadInfinityTruths(const std::string& path, std::vector<std::string>* problems) {
  std::vector<std::string> out;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (problems) problems->push_back(path + ": missing");
    return out;
  }
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) out.push_back(std::move(line));
  }
  if (out.empty() && problems) problems->push_back(path + ": no truths");
  return out;
}

const std::vector<std::string>& InfinityTruths(const std::string& contentDir, GameLanguage language) {
  std::string code(LanguageCode(language));
  std::string path = contentDir + "/infinity/" + (code.empty() ? "en" : code) + ".txt";
  return engine::LoadOnce<std::vector<std::string>>(path, [](const std::string& p) {
    std::vector<std::string> problems;
    auto read = ReadInfinityTruths(p, &problems);
    for (const auto& line : problems) engine::Log::Warn("Suggested truths: " + line);
    return read;
  });
}
