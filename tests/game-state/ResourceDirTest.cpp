#include <gtest/gtest.h>

#include <filesystem>

#include "game-state/ResourceDir.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A prefix as an install leaves it, with the program in bin/ and the data, whole or not, in share/brindalia.
struct Prefix {
  TempDir root;
  explicit Prefix(std::initializer_list<const char*> dataFolders) {
    fs::create_directories(root.Path() / "bin");
    for (const char* folder : dataFolders) fs::create_directories(root.Path() / "share" / "brindalia" / folder);
  }
  fs::path Program() const { return root.Path() / "bin" / "brindalia"; }
  std::string Data() const { return (root.Path() / "share" / "brindalia").string(); }
};

}  // namespace

TEST(ResourceDir, AnInstalledProgramReadsTheDataBesideItsOwnFolder) {
  Prefix prefix({"content", "assets"});
  EXPECT_EQ(FindResourceDir(nullptr, prefix.Program()), prefix.Data());
  EXPECT_EQ(FindResourceDir("", prefix.Program()), prefix.Data()) << "an empty variable counts as unset";
}

TEST(ResourceDir, TheVariableComesFirstAndTheTreeTheProgramWasBuiltFromLast) {
  Prefix prefix({"content", "assets"});
  EXPECT_EQ(FindResourceDir("/elsewhere", prefix.Program()), "/elsewhere");
  const std::string tree = FindResourceDir(nullptr, fs::path());
  EXPECT_TRUE(fs::is_directory(fs::path(tree) / "content" / "labels")) << tree;
  // Half a data folder is not an install.
  Prefix partial({"content"});
  EXPECT_EQ(FindResourceDir(nullptr, partial.Program()), tree);
  // The tests run from the build tree, which has no share/brindalia of its own.
  EXPECT_EQ(ResourceDir(), tree);
}
