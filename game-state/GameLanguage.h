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
// The game language: the one chosen in the settings, applied when a scene is built, or else the device's.
GameLanguage CurrentLanguage(engine::Device& device);

// The settings' choice for the scenes built from now on; None follows the device. Set as each scene is
// built, so that a choice made during a scene shows from the next one on.
void ApplyLanguageChoice(GameLanguage chosen);
GameLanguage AppliedLanguageChoice();
// The stored choice ("lengua": 0 the device, 1 to 8 the eight languages in their usual order) and back.
GameLanguage LanguageOfChoice(int stored);
int ChoiceOfLanguage(GameLanguage language);

// The language the decks, prizes and other content are read in: a language outside the eight plays the
// English content, as its labels are English.
GameLanguage ContentLanguage(GameLanguage language);

// Spanish, English and Portuguese have recorded voice.
bool HasVoice(GameLanguage language);
// "es", "en", … ; "" for None.
std::string_view LanguageCode(GameLanguage language);
