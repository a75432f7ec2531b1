/*
 * Loads the preset dares and truths for each language and files them by content set and language.
 * A list of the wrong length is reported and left out, so a set that `Find` returns is complete.
 * The shared copy is read through `LoadOnce`, and its problems go to the log.
 */
#include "couples/CouplePresets.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"
#include "game-state/ContentFiles.h"

const CouplePresetSet* CouplePresets::Find(int set, GameLanguage language) const {
  auto it = sets.find({set, language});
  return it == sets.end() ? nullptr : &it->second;
}

CouplePresets CouplePresets::Read(const std::string& contentDir) {
  CouplePresets out;
  for (GameLanguage language : kLanguages) {
    DareTruthTable table = ReadCouplesPresets(contentDir, language, &out.problems);
    for (const char* key : kPresetLevels) {
      auto it = table.find(key);
      // A level absent from the table is skipped without a problem of its own.
      if (it == table.end()) continue;
      const DareTruthLists& lists = it->second;
      // The length check also guards the copies below: the arrays have a fixed size, and a longer
      // list would write past their end.
      if (lists.dares.size() != kSlotsPerList || lists.truths.size() != kSlotsPerList) {
        out.problems.push_back(CouplesPresetsPath(language) + ": \"" + key + "\" is not 15 dares and 15 truths");
        continue;
      }
      CouplePresetSet set;
      std::copy(lists.dares.begin(), lists.dares.end(), set.dares.begin());
      std::copy(lists.truths.begin(), lists.truths.end(), set.truths.begin());
      // The level's key becomes the set number, "1" giving 1; a key that is no whole number would
      // land on set 0.
      out.sets[{engine::WholeNumber(key).value_or(0), language}] = std::move(set);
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
