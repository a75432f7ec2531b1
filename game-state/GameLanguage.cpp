#include "game-state/GameLanguage.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Device.h"

namespace {

struct Entry {
  std::string_view code;
  GameLanguage language;
};
constexpr Entry kLanguages[] = {
    {"es", GameLanguage::Spanish}, {"en", GameLanguage::English},    {"pt", GameLanguage::Portuguese},
    {"fr", GameLanguage::French},  {"it", GameLanguage::Italian},    {"id", GameLanguage::Indonesian},
    {"in", GameLanguage::Indonesian},  // Android's old code for Indonesian
    {"ru", GameLanguage::Russian}, {"de", GameLanguage::German}};

}  // namespace

LanguageGuess LanguageOfLocale(std::string_view locale) {
  // The language is the part before any region, script, encoding or modifier.
  auto end = locale.find_first_of("_-.@:");
  std::string lang(locale.substr(0, end));
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lang.empty() || lang == "c" || lang == "posix") return {};
  for (const auto& e : kLanguages)
    if (lang == e.code) return {e.language, true};
  return {GameLanguage::None, true};
}

GameLanguage LanguageFromLocales(const std::vector<std::string>& locales) {
  for (const auto& locale : locales) {
    auto guess = LanguageOfLocale(locale);
    if (guess.known) return guess.language;
  }
  return GameLanguage::English;
}

GameLanguage CurrentLanguage(engine::Device& device) { return LanguageFromLocales(device.PreferredLanguages()); }

bool HasVoice(GameLanguage language) {
  return language == GameLanguage::Spanish || language == GameLanguage::English ||
         language == GameLanguage::Portuguese;
}

std::string_view LanguageCode(GameLanguage language) {
  for (const auto& e : kLanguages)
    if (e.language == language) return e.code;
  return "";
}
