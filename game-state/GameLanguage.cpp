/*
 * Converts between locale names, stored setting numbers and language values through two tables,
 * one pairing codes with languages and one fixing the settings' numbers. CurrentLanguage uses the
 * choice last given to ApplyLanguageChoice, kept in one process-wide variable, and otherwise works
 * through the device's locales again on each call.
 */
#include "game-state/GameLanguage.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Device.h"

namespace {

struct Entry {
  std::string_view code;
  GameLanguage language;
};
// LanguageCode returns the first match, so "id" has to stay ahead of "in".
constexpr Entry kLanguages[] = {
    {"es", GameLanguage::Spanish}, {"en", GameLanguage::English},    {"pt", GameLanguage::Portuguese},
    {"fr", GameLanguage::French},  {"it", GameLanguage::Italian},    {"id", GameLanguage::Indonesian},
    {"in", GameLanguage::Indonesian},  // Android's old code for Indonesian
    {"ru", GameLanguage::Russian}, {"de", GameLanguage::German}};

}  // namespace

LanguageGuess LanguageOfLocale(std::string_view locale) {
  // The language is the part before any region, script, encoding or modifier.
  auto end = locale.find_first_of("_-.@:");
  // Without a separator `end` is npos and the whole name is kept; "C.UTF-8" is cut to "C" and ends
  // up unknown below.
  std::string lang(locale.substr(0, end));
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lang.empty() || lang == "c" || lang == "posix") return {};
  for (const auto& e : kLanguages)
    if (lang == e.code) return {e.language, true};
  // Known but None stops the search in LanguageFromLocales: "ja_JP" before "es_ES" gives None, not
  // Spanish.
  return {GameLanguage::None, true};
}

GameLanguage LanguageFromLocales(const std::vector<std::string>& locales) {
  for (const auto& locale : locales) {
    auto guess = LanguageOfLocale(locale);
    if (guess.known) return guess.language;
  }
  return GameLanguage::English;
}

namespace {
GameLanguage g_chosen = GameLanguage::None;
// A stored choice is the position here plus one, so reordering would change what saved settings
// mean.
constexpr GameLanguage kChoices[] = {GameLanguage::Spanish, GameLanguage::English,    GameLanguage::Portuguese,
                                     GameLanguage::French,  GameLanguage::Italian,    GameLanguage::Indonesian,
                                     GameLanguage::Russian, GameLanguage::German};
}  // namespace

GameLanguage CurrentLanguage(engine::Device& device) {
  // A device whose language is fixed overrides the choice.
  if (g_chosen != GameLanguage::None && !device.LanguageFixed()) return g_chosen;
  return LanguageFromLocales(device.PreferredLanguages());
}

void ApplyLanguageChoice(GameLanguage chosen) { g_chosen = chosen; }
GameLanguage AppliedLanguageChoice() { return g_chosen; }

GameLanguage LanguageOfChoice(int stored) {
  return stored >= 1 && stored <= 8 ? kChoices[stored - 1] : GameLanguage::None;
}

int ChoiceOfLanguage(GameLanguage language) {
  for (int i = 0; i < 8; ++i)
    if (kChoices[i] == language) return i + 1;
  return 0;
}

GameLanguage ContentLanguage(GameLanguage language) {
  return language == GameLanguage::None ? GameLanguage::English : language;
}

bool HasVoice(GameLanguage language) {
  return language == GameLanguage::Spanish || language == GameLanguage::English ||
         language == GameLanguage::Portuguese;
}

std::string_view LanguageCode(GameLanguage language) {
  for (const auto& e : kLanguages)
    if (e.language == language) return e.code;
  return "";
}
