#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/sdl/SdlImages.h"
#include "tests/support/TestScene.h"

using engine::Bytes;

namespace {

// A real 4 x 3 picture, as the game would receive it.
Bytes SmallPicture(bool jpeg) {
  engine::Picture p;
  p.width = 4;
  p.height = 3;
  p.format = engine::Picture::Format::RGB24;
  p.pixels.assign(4 * 3 * 3, 200);
  engine::SdlImages images;
  return *(jpeg ? images.EncodeJpeg(p, 75) : images.EncodePng(p));
}

Bytes RandomBytes() {
  std::mt19937 gen(7);
  Bytes b(4096);
  for (auto& v : b) v = static_cast<std::uint8_t>(gen());
  return b;
}

Bytes TruncatedPng() {
  Bytes b = SmallPicture(false);
  b.resize(b.size() / 2);
  return b;
}

// A PNG whose header says 100000 x 100000 pixels, followed by nothing worth decoding.
Bytes HugePng() {
  Bytes b = SmallPicture(false);
  auto put = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  put(16, 100000);
  put(20, 100000);
  return b;
}

// A JPEG that starts as one (its signature and first header) and goes on with garbage.
Bytes JpegWithBadBody() {
  Bytes b = SmallPicture(true);
  std::size_t body = 4 + ((b[4] << 8) | b[5]);  // after the first segment
  std::mt19937 gen(11);
  for (std::size_t i = body; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(gen());
  return b;
}

Bytes HugeJpeg() {
  Bytes b = SmallPicture(true);
  for (std::size_t i = 2; i + 9 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == 0xC0) {  // the frame header: height and width follow the precision
      b[i + 5] = b[i + 7] = 0xC3;
      b[i + 6] = b[i + 8] = 0x50;  // 50000
      break;
    }
  return b;
}

// A real BMP (a kind the game never takes) with "<svg" in its header's reserved words, ahead of any zero
// byte, where a search for the text finds it.
Bytes BmpCarryingSvg() {
  const int w = 8, h = 8, row = w * 3, size = 54 + row * h;
  Bytes b(static_cast<std::size_t>(size), 0x80);
  auto le32 = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  le32(2, 0x41414141);  // the file size, which readers ignore
  std::memcpy(&b[6], "<svg", 4);
  le32(10, 54), le32(14, 40), le32(18, w), le32(22, h);
  b[26] = 1, b[27] = 0, b[28] = 24, b[29] = 0;
  le32(30, 0), le32(34, row * h), le32(38, 2835), le32(42, 2835), le32(46, 0), le32(50, 0);
  return b;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// An SVG whose declared size would take 3.5 GB of pixels once drawn.
Bytes HugeSvg() {
  return Text(R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">)"
              R"(<rect width="30000" height="30000" fill="red"/></svg>)");
}

// No width, height or viewBox: its size would be whatever its shapes cover.
Bytes UnsizedSvg() {
  return Text(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="30000" height="30000"/></svg>)");
}

// The JPEG signature and a first segment, then the image data with no frame header before it.
Bytes JpegWithoutFrame() {
  return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
          0xFF, 0xDA, 0x00, 0x08, 1, 1, 0, 0, 0x3F, 0, 0x12, 0x34, 0xFF, 0xD9};
}

// Declaring a small size, but costly to draw: many shapes, or a great deal of path data.
Bytes ManyShapesSvg() {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512">)";
  for (int i = 0; i < 20000; ++i) svg += R"(<path d="M1 1L9 9"/>)";
  return Text(svg + "</svg>");
}
Bytes LongPathSvg() {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512"><path d=")";
  for (int i = 0; i < 100000; ++i) svg += "L1 2 3 4 ";
  return Text(svg + R"("/></svg>)");
}

struct BadPicture {
  const char* what;
  Bytes (*make)();
  const char* logSays;
};

void PrintTo(const BadPicture& p, std::ostream* os) { *os << p.what; }

class Refused : public ::testing::TestWithParam<BadPicture> {};

}  // namespace

TEST_P(Refused, WithALogLineAndNoCrash) {
  StartSdlForTests();
  engine::Log::Clear();
  engine::SdlImages images;
  EXPECT_EQ(images.Decode(GetParam().make(), 4096), nullptr) << GetParam().what;
  EXPECT_TRUE(engine::Log::Contains(GetParam().logSays)) << GetParam().what << ": " << ::testing::PrintToString(engine::Log::Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Refused,
    ::testing::Values(
        //         what                     bytes               the log line says
        BadPicture{"random bytes", RandomBytes, "was refused"},
        BadPicture{"an empty buffer", [] { return Bytes{}; }, "empty picture"},
        BadPicture{"a truncated PNG", TruncatedPng, "could not be decoded"},
        BadPicture{"a PNG announcing 100000 x 100000", HugePng, "100000 x 100000"},
        BadPicture{"a JPEG announcing 50000 x 50000", HugeJpeg, "too large"},
        BadPicture{"a JPEG with a bad body", JpegWithBadBody, "was refused"},
        BadPicture{"a BMP with \"<svg\" in its header", BmpCarryingSvg, "unknown kind"},
        BadPicture{"an SVG declaring 30000 x 30000", HugeSvg, "declaring 30000 x 30000 pixels was refused before"},
        BadPicture{"an SVG declaring no size", UnsizedSvg, "declares no usable size"},
        BadPicture{"a JPEG without a frame header", JpegWithoutFrame, "declares no usable size"},
        BadPicture{"an SVG of 512 x 512 with 20000 shapes", ManyShapesSvg, "refused before decoding, as too costly"},
        BadPicture{"an SVG of 512 x 512 with 900 KB of path", LongPathSvg, "refused before decoding, as too costly"}));

// The game's own drawings go through the same bound.
TEST(Pictures, ACostlyDrawingIsRefusedAtAnySizeAsked) {
  StartSdlForTests();
  engine::Log::Clear();
  engine::SdlImages images;
  EXPECT_EQ(images.DecodeSvg(ManyShapesSvg(), 64, 64), nullptr);
  EXPECT_TRUE(engine::Log::Contains("as too costly"));
}

TEST(Pictures, SoundOnesDecodeToTheirSize) {
  StartSdlForTests();
  engine::SdlImages images;
  for (bool jpeg : {false, true}) {
    auto pic = images.Decode(SmallPicture(jpeg), 4096);
    ASSERT_NE(pic, nullptr) << (jpeg ? "jpeg" : "png");
    EXPECT_EQ(pic->width, 4);
    EXPECT_EQ(pic->height, 3);
  }
  EXPECT_EQ(images.Decode(SmallPicture(false), 3), nullptr) << "a side over the limit is refused";
  // Drawings come out at the size they declare, in pixels or in a unit of length, or from their viewBox.
  for (auto [svg, w, h] : {std::tuple{R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)", 40, 20},
                           std::tuple{R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="48pt"/>)", 96, 64},
                           std::tuple{R"(<!-- art --><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 10"/>)", 30, 10}}) {
    auto pic = images.Decode(Text(svg), 4096);
    ASSERT_NE(pic, nullptr) << svg;
    EXPECT_EQ(pic->width, w) << svg;
    EXPECT_EQ(pic->height, h) << svg;
  }
}
