// The deck and block reader: a deck file's lines, and a loader block's sentences.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bottle/DeckLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : DeckLines(text))
    if (line.empty() || line.find('\n') != std::string::npos || line.back() == '\r') std::abort();
  for (const std::string& sentence : SplitSentences(text))
    if (sentence.find('/') != std::string::npos || sentence.find('\n') != std::string::npos) std::abort();
  return 0;
}
