#include <gtest/gtest.h>

#include <filesystem>

#include "game-state/ResourceDir.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A prefix as an install leaves it: the program in `bin` and the data, whole or not, in `data`.
struct Prefix {
  TempDir root;
  std::string bin, data;
  Prefix(std::initializer_list<const char*> dataFolders, std::string binDir = "bin", std::string dataDir = "share/games/brindalia")
      : bin(std::move(binDir)), data(std::move(dataDir)) {
    fs::create_directories(root.Path() / bin);
    for (const char* folder : dataFolders) fs::create_directories(root.Path() / data / folder);
  }
  fs::path Program() const { return root.Path() / bin / "brindalia"; }
  std::string Data() const { return (root.Path() / data).string(); }
};

// where the program is, where the data is
struct LayoutCase {
  const char* bin;
  const char* data;
};

}  // namespace

class InstalledLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(InstalledLayout, TheProgramReadsTheDataBesideItsOwnFolder) {
  Prefix prefix({"content", "assets"}, GetParam().bin, GetParam().data);
  EXPECT_EQ(FindResourceDir(nullptr, prefix.Program()), prefix.Data());
  EXPECT_EQ(FindResourceDir("", prefix.Program()), prefix.Data()) << "an empty variable counts as unset";
}

INSTANTIATE_TEST_SUITE_P(Prefixes, InstalledLayout,
                         ::testing::Values(LayoutCase{"bin", "share/games/brindalia"},    // cmake --install
                                           LayoutCase{"games", "share/games/brindalia"},  // the package
                                           LayoutCase{"bin", "share/brindalia"}));        // an earlier version's

TEST(ResourceDir, TheGamesFolderComesBeforeAnEarlierVersionsPlace) {
  Prefix prefix({"content", "assets"});
  fs::create_directories(prefix.root.Path() / "share" / "brindalia" / "content");
  fs::create_directories(prefix.root.Path() / "share" / "brindalia" / "assets");
  EXPECT_EQ(FindResourceDir(nullptr, prefix.Program()), prefix.Data());
}

TEST(ResourceDir, TheVariableComesFirstAndTheTreeTheProgramWasBuiltFromLast) {
  Prefix prefix({"content", "assets"});
  EXPECT_EQ(FindResourceDir("/elsewhere", prefix.Program()), "/elsewhere");
  const std::string tree = FindResourceDir(nullptr, fs::path());
  EXPECT_TRUE(fs::is_directory(fs::path(tree) / "content" / "labels")) << tree;
  // Half a data folder is not an install.
  Prefix partial({"content"});
  EXPECT_EQ(FindResourceDir(nullptr, partial.Program()), tree);
  // The tests run from the build tree, which has no share/games/brindalia of its own.
  EXPECT_EQ(ResourceDir(), tree);
}
