/*
 * Keeps players' limits in a map by name and converts it to and from one preference string.
 * Changes made through Set and KeepOnly stay in memory until Write. Read and Set apply the same
 * name check, so a stored name cannot break the line format.
 */
#include "game-state/PlayerLimits.h"

#include <algorithm>
#include <sstream>

#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"

namespace {

bool Storable(const std::string& name) {
  return !name.empty() && name.size() <= LimitsBook::kMaxNameBytes && name.find_first_of("\t\r\n") == std::string::npos;
}

}  // namespace

LimitsBook LimitsBook::Read(engine::PreferenceStore& prefs) {
  LimitsBook book;
  std::istringstream lines(prefs.GetString(keys::limites));
  std::string line;
  while (std::getline(lines, line) && book.byName_.size() < kMaxPlayers) {
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string flags = line.substr(0, tab), name = line.substr(tab + 1);
    // A second tab would be part of the name, so Storable drops that line; flags in the order "DT"
    // are dropped too.
    if (!Storable(name) || (flags != "T" && flags != "D" && flags != "TD")) continue;
    book.byName_[name] = {flags.find('T') != std::string::npos, flags.find('D') != std::string::npos};
  }
  return book;
}

void LimitsBook::Write(engine::PreferenceStore& prefs) const {
  std::string out;
  for (const auto& [name, limits] : byName_) {
    if (!limits.Any()) continue;
    // A player with both limits gives "TD", a tab, the name and a line feed.
    out += std::string(limits.noTouch ? "T" : "") + (limits.noDrink ? "D" : "") + "\t" + name + "\n";
  }
  if (out.empty()) prefs.DeleteKey(keys::limites);
  else prefs.SetString(keys::limites, out);
}

PlayerLimits LimitsBook::For(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? PlayerLimits{} : it->second;
}

void LimitsBook::Set(const std::string& name, PlayerLimits limits) {
  if (!limits.Any()) {
    byName_.erase(name);
    return;
  }
  // A full book still accepts new limits for a name it already holds.
  if (!Storable(name) || (byName_.size() >= kMaxPlayers && !byName_.count(name))) return;
  byName_[name] = limits;
}

void LimitsBook::KeepOnly(const std::vector<std::string>& names) {
  std::erase_if(byName_, [&](const auto& entry) { return std::find(names.begin(), names.end(), entry.first) == names.end(); });
}
