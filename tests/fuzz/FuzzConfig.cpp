// config.json: whatever it holds, every address the game may open is a plain https one.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game-state/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Config c = Config::Parse({reinterpret_cast<const char*>(data), size});
  for (const std::string* a : {&c.storePage, &c.policyPage, &c.otherGameOne, &c.otherGameTwo, &c.promotedGame,
                               &c.reportEndpoint}) {
    if (a->rfind("https://", 0) != 0 || a->size() <= 8) std::abort();
    for (unsigned char ch : *a)
      if (ch <= ' ' || ch == 0x7F) std::abort();
  }
  if (c.reportContactField.empty() || c.reportDescriptionField.empty() || c.androidShareClass.empty()) std::abort();
  return 0;
}
