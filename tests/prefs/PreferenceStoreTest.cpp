/*
 * Checks the rules of a preference store, first with the same cases in memory and on disk, then
 * for the SQLite file alone. Values must survive reopening, an unreadable file is moved aside and
 * replaced by a fresh one, and a place that cannot be written still gives a usable store that
 * reports itself as not persistent. Inner blocks close one store before the next step opens or
 * damages the same path. The log is cleared before the opens whose messages are checked, so
 * earlier lines cannot satisfy those checks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/TempDir.h"

using engine::Log;
using engine::SqlitePreferenceStore;

// The same rules hold for the store in memory and the store on disk.
class StoreSemantics : public ::testing::TestWithParam<bool> {
 protected:
  TempDir dir;
  // The parameter picks the kind: true for the file on disk, false for memory. The file lies in
  // the fixture's folder, which outlives the store held by the test body.
  std::unique_ptr<engine::PreferenceStore> Make() {
    if (GetParam()) return std::make_unique<SqlitePreferenceStore>(dir.File("prefs.sqlite"));
    return std::make_unique<engine::MemoryPreferenceStore>();
  }
};

TEST_P(StoreSemantics, MissingKeysReadDefaultsAndKindsNeverMix) {
  auto store = Make();
  EXPECT_EQ(store->GetInt("Modo"), 0);
  EXPECT_EQ(store->GetString("j1"), "");
  store->SetInt("Rondasf", 10);
  store->SetString("j1", "Ana");
  EXPECT_EQ(store->GetInt("Rondasf"), 10);
  EXPECT_EQ(store->GetString("Rondasf"), "") << "an integer key read as a string";
  EXPECT_EQ(store->GetInt("j1"), 0) << "a string key read as an integer";
  store->SetString("Rondasf", "x");
  EXPECT_EQ(store->GetInt("Rondasf"), 0) << "the last write decides the kind";
  store->DeleteKey("j1");
  EXPECT_EQ(store->GetString("j1"), "");
  // The smallest 32-bit integer is written as a subtraction because the literal 2147483648 does
  // not fit an int before the minus sign is applied.
  store->SetInt("neg", -2147483647 - 1);
  EXPECT_EQ(store->GetInt("neg"), -2147483647 - 1);
}

INSTANTIATE_TEST_SUITE_P(MemoryAndDisk, StoreSemantics, ::testing::Values(false, true));

TEST(SqliteStore, KeepsEveryWriteAcrossReopening) {
  TempDir dir;
  std::string path = dir.File("prefs.sqlite");
  {
    SqlitePreferenceStore store(path);
    ASSERT_TRUE(store.Persistent());
    store.SetInt("vivrate", 1);
    store.SetString("j2", "Zoë «Ñandú» Ёлка");
    store.SetString("empty", "");
    store.SetInt("gone", 5);
    store.DeleteKey("gone");
  }
  SqlitePreferenceStore store(path);
  EXPECT_EQ(store.GetInt("vivrate"), 1);
  EXPECT_EQ(store.GetString("j2"), "Zoë «Ñandú» Ёлка");
  EXPECT_EQ(store.GetString("empty"), "");
  EXPECT_EQ(store.GetInt("gone"), 0);
  EXPECT_TRUE(SqlitePreferenceStore::IntegrityCheck(path));
}

// What lies where the store should be, and whether its folder can be written.
struct BrokenStore {
  // Becomes the suffix of the generated test name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  // Runs before the store under test is opened and leaves the broken thing at the given path.
  void (*make)(const TempDir& dir, const std::string& path);
};


static void RandomBytes(const TempDir&, const std::string& path) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 gen(5);
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(gen()));
}

static void Truncated(const TempDir&, const std::string& path) {
  {
    SqlitePreferenceStore store(path);
    // 200 values of 100 characters make at least 20,000 bytes, so cutting the file to 1500 loses
    // most of it. The block closes the store before the cut.
    for (int i = 0; i < 200; ++i) store.SetString("j" + std::to_string(i), std::string(100, 'x'));
  }
  std::filesystem::resize_file(path, 1500);
}

// Creating the inner folder makes the store's own path a folder that is not empty.
static void Folder(const TempDir&, const std::string& path) { std::filesystem::create_directories(path + "/inside"); }

static void ReadOnlyFolder(const TempDir& dir, const std::string& path) {
  { SqlitePreferenceStore store(path); store.SetInt("Rondasf", 15); }
  // The value is written while the folder still allows it; afterwards the owner can list and enter
  // the folder but not create files in it.
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
}

class CorruptStore : public ::testing::TestWithParam<BrokenStore> {};

TEST_P(CorruptStore, NeverCrashesAndNeverSilentlyOverwrites) {
  TempDir dir;
  std::string path = dir.File("prefs.sqlite");
  GetParam().make(dir, path);
  Log::Clear();
  {
    SqlitePreferenceStore store(path);
    store.SetInt("Rondasf", 20);
    EXPECT_EQ(store.GetInt("Rondasf"), 20) << "the game plays on with what it writes";
    {
      ASSERT_FALSE(store.MovedAside().empty());
      EXPECT_TRUE(std::filesystem::exists(store.MovedAside())) << "the old file is kept for inspection";
      EXPECT_TRUE(store.Persistent());
    }
  }
  EXPECT_TRUE(Log::Contains("moved to")) << "the log says what happened";
  {
    // Opening the path a second time shows that the 20 came from disk and not from the first
    // store's memory.
    SqlitePreferenceStore again(path);
    EXPECT_EQ(again.GetInt("Rondasf"), 20) << "the fresh store is a real one";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptStore,
                         ::testing::Values(BrokenStore{"RandomBytes", RandomBytes},
                                           BrokenStore{"Truncated", Truncated},
                                           BrokenStore{"Folder", Folder}),
                         [](const auto& info) { return info.param.name; });

TEST(SqliteStore, AReadOnlyFolderStillServesTheOldValues) {
  // Permission bits do not hold root back, so the folder would still be writable and the test
  // would prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir dir;
  std::string path = dir.File("prefs.sqlite");
  ReadOnlyFolder(dir, path);
  Log::Clear();
  SqlitePreferenceStore store(path);
  EXPECT_EQ(store.GetInt("Rondasf"), 15);
  EXPECT_FALSE(store.Persistent());
  EXPECT_TRUE(Log::Contains("read-only"));
  EXPECT_TRUE(std::filesystem::exists(path)) << "the old file is left alone";
}

TEST(SqliteStore, ADataFolderThatIsAFileFallsBackToMemory) {
  TempDir dir;
  // The temporary stream closes at the end of this statement. The store's parent is then a plain
  // file, so no database can be created below it.
  std::ofstream(dir.File("notafolder")) << "x";
  Log::Clear();
  SqlitePreferenceStore store(dir.File("notafolder") + "/prefs.sqlite");
  store.SetInt("Modo", 3);
  EXPECT_EQ(store.GetInt("Modo"), 3);
  EXPECT_FALSE(store.Persistent());
  EXPECT_TRUE(Log::Contains("will not be kept"));
}
