// A prize file of content/prizes: any text gives a table of the seven decks' lists or problems.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "players/PrizeTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> problems;
  PrizeTable table = ParsePrizes({reinterpret_cast<const char*>(data), size}, "prizes", &problems);
  for (const auto& [deck, prizes] : table) {
    bool known = false;
    for (const char* d : kPrizeDecks) known = known || deck == d;
    if (!known) std::abort();
  }
  return 0;
}
