#include <gtest/gtest.h>

#include <random>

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
        BadPicture{"a JPEG with a bad body", JpegWithBadBody, "was refused"}));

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
}
