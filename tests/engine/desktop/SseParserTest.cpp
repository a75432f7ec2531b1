/*
 * Feeds byte streams to SseParser in chunks of chosen sizes and checks the events and ids its
 * callbacks deliver. One suite cuts the same stream in different places; the other sends lines and
 * events around the size bounds and checks that a broken parser refuses input until it is reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/desktop/SseParser.h"

using engine::SseParser;

namespace {

// The parser's callbacks hold this object's address, so a Read must stay where it was built and
// not be copied or moved.
struct Read {
  std::vector<std::string> events;  // "name=data"
  std::vector<std::string> ids;
  SseParser parser{[this](const SseParser::Event& e) { events.push_back(e.name + "=" + e.data); },
                   [this](const std::string& id) { ids.push_back(id); }};
  // Feeds the stream in chunks of `size` bytes; false once it broke a bound.
  bool Feed(const std::string& stream, std::size_t size) {
    // The size must not be 0, or the loop would not advance. The last chunk may be shorter, since
    // substr stops at the end.
    for (std::size_t at = 0; at < stream.size(); at += size)
      if (!parser.Feed(std::string_view(stream).substr(at, size))) return false;
    return true;
  }
};

// Mixes both line endings, a comment, data with and without the space after the colon, a bare
// "data" line and an event without data. "one" and "two" join with a line break into a single
// event.
const std::string kStream =
    ": keep-alive\r\n\r\nevent: token\ndata: tok\n\nid: 7\ndata: one\ndata:two\r\n\r\ndata\n\nevent: ping\n\n";

class SseChunks : public ::testing::TestWithParam<std::size_t> {};

}  // namespace

// However the network cuts the stream, the same events come out of it.
TEST_P(SseChunks, EveryCutGivesTheSameEvents) {
  Read r;
  ASSERT_TRUE(r.Feed(kStream, GetParam()));
  EXPECT_EQ(r.events, (std::vector<std::string>{"token=tok", "message=one\ntwo", "message=", "ping="}));
  EXPECT_EQ(r.ids, std::vector<std::string>{"7"});
}

// Size 1 parts every "\r\n" pair, and 1 << 20 delivers the whole stream at once.
INSTANTIATE_TEST_SUITE_P(Sizes, SseChunks, ::testing::Values(1, 2, 3, 7, 64, 1 << 20));

// what the stream sends, cut in chunks of 4 KB -> whether it stays within its bounds
struct BoundCase {
  const char* what;
  std::string stream;
  bool within;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.what; }

class SseBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(SseBounds, ALineOrAnEventPastItsBoundBreaksTheStream) {
  Read r;
  EXPECT_EQ(r.Feed(GetParam().stream, 4096), GetParam().within);
  EXPECT_EQ(r.parser.Broken(), !GetParam().within);
  if (!GetParam().within) {
    EXPECT_FALSE(r.parser.Why().empty());
    EXPECT_FALSE(r.parser.Feed("data: more\n\n")) << "nothing more is read from a broken stream";
    r.parser.Reset();
    EXPECT_TRUE(r.parser.Feed("data: fresh\n\n")) << "a new connection starts clean";
    EXPECT_EQ(r.events.back(), "message=fresh");
  }
}

// Adds no closing blank line, so the event stays open unless the caller appends "\n".
std::string DataLines(std::size_t lines, std::size_t each) {
  std::string out;
  for (std::size_t i = 0; i < lines; ++i) out += "data: " + std::string(each, 'd') + "\n";
  return out;
}

// Data lines of 60,000 letters stay below the line bound, so only the event's size counts: three
// make 180,000 and pass, ten make 600,000 and break it. The line that never ends must fail while
// still incomplete.
INSTANTIATE_TEST_SUITE_P(
    Streams, SseBounds,
    ::testing::Values(
        BoundCase{"a line at its bound", std::string(SseParser::kMostLine, 'x') + "\n", true},
        BoundCase{"a line past its bound", std::string(SseParser::kMostLine + 1, 'x') + "\n", false},
        BoundCase{"a line that never ends", std::string(3 * SseParser::kMostLine, 'x'), false},
        BoundCase{"an event within its bound", DataLines(3, 60000) + "\n", true},
        BoundCase{"data never closed by a blank line", DataLines(10, 60000), false},
        BoundCase{"many small events", DataLines(1, 100) + "\n" + DataLines(1, 100) + "\n", true}));
