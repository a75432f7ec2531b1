// An own deck's file, as the import reads it: whatever it holds, what is taken is clean text within the
// lists' bounds, and writing it back reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "players/OwnDeckFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OwnDeckRead read = ReadOwnDeck(engine::Bytes(data, data + size));
  if (read.problem != OwnDeckProblem::None) {
    if (!read.deck.truths.empty() || !read.deck.dares.empty()) std::abort();  // nothing taken from a bad file
    return 0;
  }
  if (size > kOwnDeckMaxBytes) std::abort();
  for (const auto* list : {&read.deck.truths, &read.deck.dares})
    for (const std::string& entry : *list)
      if (entry.empty() || !IsUtf8(entry) || CleanOwnEntry(entry) != entry) std::abort();
  OwnDeckRead again = ReadOwnDeck(WriteOwnDeck(read.deck));
  if (again.problem != OwnDeckProblem::None || again.deck.truths != read.deck.truths || again.deck.dares != read.deck.dares)
    std::abort();
  return 0;
}
