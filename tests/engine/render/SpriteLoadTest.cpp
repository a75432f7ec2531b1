#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/sdl/SdlImages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

namespace {

// what the resource folder holds under a picture's name -> whether a sprite comes of it, and its size
struct SpriteCase {
  const char* what;
  const char* file;  // written as it is; nullptr: a FIFO
  bool loads;
  float width, height;
};

void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.what; }

class SpriteFile : public ::testing::TestWithParam<SpriteCase> {};

}  // namespace

TEST_P(SpriteFile, IsReadWithinItsBoundsAndWithoutExceptions) {
  StartSdlForTests();
  TempDir dir;
  std::string path = dir.File("picture.svg");  // a folder of its own each time: sprites are kept by path
  if (GetParam().file) std::ofstream(path, std::ios::binary) << GetParam().file;
  else ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  engine::SdlImages images;
  auto sprite = engine::Sprite::Load(images, path);
  ASSERT_EQ(sprite != nullptr, GetParam().loads);
  if (sprite) {
    EXPECT_EQ(sprite->size.x, GetParam().width);
    EXPECT_EQ(sprite->size.y, GetParam().height);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Resources, SpriteFile,
    ::testing::Values(SpriteCase{"sized", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)", true, 40, 20},
                      SpriteCase{"a width of a dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="." height="20"/>)",
                                 true, 256, 256},
                      SpriteCase{"sides past any screen",
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="99999" height="99999"/>)", true, 256, 256},
                      SpriteCase{"a pipe", nullptr, false, 0, 0}));
