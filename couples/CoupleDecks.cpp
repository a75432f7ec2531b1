/*
 * Loads the couples decks of every listed language into maps keyed by deck name, with each line
 * split into its text and its tags. Reading gathers problems instead of stopping, and the shared
 * copy logs them when it is loaded.
 */
#include "couples/CoupleDecks.h"

#include <array>

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"
#include "game-state/Modes.h"

namespace {

constexpr std::array kLanguages{GameLanguage::Spanish, GameLanguage::English, GameLanguage::Portuguese,
                                GameLanguage::French,  GameLanguage::Italian, GameLanguage::Indonesian,
                                GameLanguage::Russian, GameLanguage::German};

}  // namespace

int CoupleContentSet(int couplesLevel) {
  switch (couplesLevel) {
    case couples::Normal: return 1;
    case couples::Daring: return 0;
    default: return -1;
  }
}

CoupleDecks CoupleDecks::Read(const std::string& contentDir) {
  CoupleDecks out;
  for (GameLanguage language : kLanguages)
    for (int set : kCouplesLevels)
      for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
        std::string name = CouplesDeckName(kind, set, language);
        // Indexing creates the deck even when no line follows, so a deck without lines is present
        // and empty. The references stay good while the map grows.
        auto& entries = out.decks[name];
        auto& tags = out.tags[name];
        for (const std::string& line : ReadCouplesDeck(contentDir, kind, set, language, &out.problems)) {
          Prompt p = ReadPrompt(line);
          // A faulty line is reported with its path but still kept.
          for (const auto& problem : p.problems) out.problems.push_back(CouplesDeckPath(kind, set, language) + ": " + problem);
          // Text and tags are pushed in pairs, so entry i of a deck has its tags at index i under
          // the same name.
          entries.push_back(std::move(p.text));
          tags.push_back(p.tags);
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
