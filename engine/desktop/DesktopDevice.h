#pragma once

#include "engine/platform/Device.h"

namespace engine {

// The desktop's languages: SDL's preferred locales, then LANGUAGE, LC_ALL, LC_MESSAGES and LANG. A
// language given on the command line takes the place of all of them.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(std::string overrideLanguage = {}) : override_(std::move(overrideLanguage)) {}
  std::vector<std::string> PreferredLanguages() override;
  bool LanguageFixed() override { return !override_.empty(); }
  std::string OperatingSystem() override;
  LocalDate Today() override;

 private:
  std::string override_;
};

}  // namespace engine
