#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game-state/GameLanguage.h"

// The set-up screen's preset prompt fragments: 15 dares and 15 truths for each content set (0, 1; see
// CoupleContentSet) in the eight languages, as ReadCouplesPresets
// reads them from content/couples-presets. Texts are kept exactly as written, leading commas and spaces
// included.
struct CouplePresetSet {
  std::array<std::string, 15> dares, truths;
};

struct CouplePresets {
  std::map<std::pair<int, GameLanguage>, CouplePresetSet> sets;  // by (content set, language)
  std::vector<std::string> problems;

  // The presets of a content set and language, or null where there are none.
  const CouplePresetSet* Find(int set, GameLanguage language) const;

  static inline constexpr std::array kLanguages{GameLanguage::Spanish,    GameLanguage::English,
                                                GameLanguage::Portuguese, GameLanguage::French,
                                                GameLanguage::Italian,    GameLanguage::Indonesian,
                                                GameLanguage::Russian,    GameLanguage::German};
  // A set without exactly 15 texts of each kind is left out, as a problem.
  static CouplePresets Read(const std::string& contentDir);
  // Read once per program and folder; problems go to the log.
  static const CouplePresets& Shipped(const std::string& contentDir);
};
