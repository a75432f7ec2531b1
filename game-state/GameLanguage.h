#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Device;
}

// The eight content languages; None for every other device language.
enum class GameLanguage { Spanish, English, Portuguese, French, Italian, Indonesian, Russian, German, None };

// Language by language alone: "pt_BR.UTF-8", "pt-PT" and "pt" are all Portuguese. Locale names that
// carry no language at all ("C", "POSIX", "") are not known.
struct LanguageGuess {
  GameLanguage language = GameLanguage::None;
  bool known = false;  // the code named some language, one of the eight or not
};
LanguageGuess LanguageOfLocale(std::string_view locale);

// The game language from the device: its first preferred locale that names a language. A device that
// names no language at all (a bare "C" locale) plays in English.
GameLanguage LanguageFromLocales(const std::vector<std::string>& locales);
GameLanguage CurrentLanguage(engine::Device& device);

// Spanish, English and Portuguese have recorded voice.
bool HasVoice(GameLanguage language);
// "es", "en", … ; "" for None.
std::string_view LanguageCode(GameLanguage language);
