// The push stream's parser, fed by chunks of any size (the first bytes of the input choose the cuts):
// whatever a server sends, no event passes its bound, a broken stream takes nothing more, and the cuts
// never change what is read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/desktop/SseParser.h"

using engine::SseParser;

namespace {

struct Reader {
  std::vector<std::string> seen;
  SseParser parser{[this](const SseParser::Event& e) {
                     if (e.data.size() > SseParser::kMostEvent) std::abort();
                     seen.push_back(e.name + '\0' + e.data);
                   },
                   [this](const std::string& id) {
                     if (id.size() > SseParser::kMostLine) std::abort();
                     seen.push_back("id\0" + id);
                   }};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::size_t cut = 1 + data[0] % 64;  // chunk sizes 1 to 64 bytes, as a slow or bursty network gives them
  std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  Reader whole, chunked;
  bool wholeOk = whole.parser.Feed(stream);
  bool chunkedOk = true;
  for (std::size_t at = 0; at < stream.size() && chunkedOk; at += cut) chunkedOk = chunked.parser.Feed(stream.substr(at, cut));
  if (wholeOk != chunkedOk || whole.seen != chunked.seen) std::abort();
  if (!wholeOk && whole.parser.Feed("data: x\n\n")) std::abort();
  return 0;
}
