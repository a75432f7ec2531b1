#pragma once

#include <map>
#include <string>
#include <vector>

#include "game-state/ContentFiles.h"

namespace engine {
class PreferenceStore;
}

// What a player sits out for the evening: entries tagged for contact or for drinking are never drawn for
// them.
struct PlayerLimits {
  bool noTouch = false;
  bool noDrink = false;
  bool Any() const { return noTouch || noDrink; }
  bool Allows(const PromptTags& tags) const { return !(noTouch && tags.touch) && !(noDrink && tags.drink); }
  bool operator==(const PlayerLimits&) const = default;
};

// Every player's limits by name, in one string key: a line per player, "T", "D" or "TD", a tab, the name.
// Lines that cannot be read are dropped, and so is anything past the first kMaxPlayers players.
class LimitsBook {
 public:
  static constexpr std::size_t kMaxPlayers = 64;
  static constexpr std::size_t kMaxNameBytes = 200;

  static LimitsBook Read(engine::PreferenceStore& prefs);
  void Write(engine::PreferenceStore& prefs) const;

  PlayerLimits For(const std::string& name) const;
  // A name with a tab or a line end cannot be stored; it keeps no limits.
  void Set(const std::string& name, PlayerLimits limits);
  // Forgets the players who are not among `names` (the roster as it is now).
  void KeepOnly(const std::vector<std::string>& names);
  std::size_t Size() const { return byName_.size(); }

 private:
  std::map<std::string, PlayerLimits> byName_;
};
