// Shipped content that went missing or was broken on the way (a file turned into a folder, a file grown
// far past any real one): one log line says which, and the game scene still plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "game-state/ResourceDir.h"
#include "tests/bottle/BottleFixture.h"

namespace fs = std::filesystem;

namespace {

struct Broken {
  const char* what;
  const char* file;  // under content/
  std::function<void(const fs::path&)> damage;
  const char* logSays;
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.what; }

void IntoFolder(const fs::path& p) {
  fs::remove(p);
  fs::create_directory(p);
}

void Bloat(const fs::path& p) {
  std::ofstream out(p, std::ios::app);
  out << std::string(3u << 20, ' ');
}

// A copy of the game's content with one file damaged; the art is shared with the real one.
class BrokenShippedContent : public ::testing::TestWithParam<Broken> {
 protected:
  void SetUp() override {
    fs::path real = ResourceDir();
    fs::copy(real / "content", copy_.Path() / "content", fs::copy_options::recursive);
    fs::create_directory_symlink(real / "assets", copy_.Path() / "assets");
    GetParam().damage(copy_.Path() / "content" / GetParam().file);
    setenv("BRINDALIA_RESOURCES", copy_.Path().c_str(), 1);
  }
  void TearDown() override { unsetenv("BRINDALIA_RESOURCES"); }
  TempDir copy_;
};

}  // namespace

TEST_P(BrokenShippedContent, IsLoggedAndTheGamePlaysToItsEnd) {
  BottleGame g({{"Ana", "Luis"}, 2, 5});
  EXPECT_TRUE(engine::Log::Contains(GetParam().logSays)) << GetParam().what;
  ASSERT_TRUE(g.h.Visible("Button Girar")) << "the scene was built to its controls";
  for (int turn = 0; turn < 5; ++turn) g.Turn(false, true);
  EXPECT_TRUE(g.h.Visible("Panel Fin Con Nombres"));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, BrokenShippedContent,
    ::testing::Values(
        //     what                              the file                      damage      the log says
        Broken{"a deck that is a folder", "decks/en/retosCasualIngle.txt", IntoFolder, "it is a folder"},
        Broken{"a loader block that is a folder", "blocks/en/retosInglePicaros.txt", IntoFolder, "it is a folder"},
        Broken{"a prize list that is a folder", "prizes/en.json", IntoFolder, "it is a folder"},
        Broken{"a label file of 3 MB", "labels/game.json", Bloat, "larger than"}));
