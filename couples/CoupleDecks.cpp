#include "couples/CoupleDecks.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"
#include "game-state/Modes.h"

namespace {

constexpr std::array kLanguages{GameLanguage::Spanish, GameLanguage::English, GameLanguage::Portuguese,
                                GameLanguage::French,  GameLanguage::Italian, GameLanguage::Indonesian,
                                GameLanguage::Russian, GameLanguage::German};

// The middle of a deck name; Spanish has none, and Italian spells its dares "Italioano".
std::string LanguageWord(GameLanguage language, CoupleKind kind) {
  switch (language) {
    case GameLanguage::Spanish: return "";
    case GameLanguage::English: return "Ingle";
    case GameLanguage::Portuguese: return "Portugues";
    case GameLanguage::French: return "Frances";
    case GameLanguage::Italian: return kind == CoupleKind::Dare ? "Italioano" : "Italiano";
    case GameLanguage::Indonesian: return "Indone";
    case GameLanguage::Russian: return "Ruso";
    case GameLanguage::German: return "Aleman";
    case GameLanguage::None: return "";
  }
  return "";
}

}  // namespace

int CoupleContentSet(int couplesLevel) {
  switch (couplesLevel) {
    case couples::Normal: return 1;
    case couples::Daring: return 0;
    default: return -1;
  }
}

std::string CoupleDeckName(int set, CoupleKind kind, GameLanguage language) {
  if ((set != 0 && set != 1) || language == GameLanguage::None) return {};
  return (kind == CoupleKind::Dare ? "retos" : "verdades") + LanguageWord(language, kind) + (set == 0 ? "D" : "S");
}

CoupleDecks CoupleDecks::Read(const std::string& contentDir) {
  CoupleDecks out;
  for (GameLanguage language : kLanguages)
    for (int set : {0, 1})
      for (CoupleKind kind : {CoupleKind::Dare, CoupleKind::Truth}) {
        std::string name = CoupleDeckName(set, kind, language);
        std::string path = contentDir + "/couples/" + std::string(LanguageCode(language)) + "/" + name + ".txt";
        auto& deck = out.decks[name];
        std::ifstream in(path, std::ios::binary);
        if (!in) {
          out.problems.push_back("missing " + path);
          continue;
        }
        for (std::string line; std::getline(in, line);) {
          if (!line.empty() && line.back() == '\r') line.pop_back();
          if (line.find_first_not_of(" \t") != std::string::npos) deck.push_back(line);
        }
      }
  return out;
}

const CoupleDecks& CoupleDecks::Shipped(const std::string& contentDir) {
  return engine::LoadOnce<CoupleDecks>(contentDir, [](const std::string& dir) {
    CoupleDecks decks = Read(dir);
    for (const auto& p : decks.problems) engine::Log::Warn("Couples content: " + p);
    return decks;
  });
}
