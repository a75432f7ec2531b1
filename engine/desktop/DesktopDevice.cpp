/*
 * Answers language, platform and date queries from SDL, the environment and the C library.
 */
#include "engine/desktop/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <sstream>

namespace engine {

std::vector<std::string> DesktopDevice::PreferredLanguages() {
  // A fixed language is the whole list, with no fallbacks after it.
  if (!override_.empty()) return {override_};
  std::vector<std::string> out;
  // SDL answers null under a bare C locale and reads only LANG and LANGUAGE, so the rest is read here.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // An entry with a null language ends the array; "pt" with "BR" gives "pt_BR", and a null
    // country leaves "pt".
    for (SDL_Locale* l = locales; l->language; ++l) out.push_back(l->country ? std::string(l->language) + "_" + l->country : l->language);
    SDL_free(locales);
  }
  if (const char* language = std::getenv("LANGUAGE")) {
    std::stringstream list(language);
    for (std::string item; std::getline(list, item, ':');)
      if (!item.empty()) out.push_back(item);
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) out.emplace_back(v);
  return out;
}

std::string DesktopDevice::OperatingSystem() { return SDL_GetPlatform(); }

LocalDate DesktopDevice::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

}  // namespace engine
