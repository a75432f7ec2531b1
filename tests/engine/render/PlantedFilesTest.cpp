// Files the game writes in its data folder, with links, special files and a full disk planted where it
// writes and reads: nothing outside the folder changes, nothing hangs, nothing half-written is kept.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/DiskFiles.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/RasterCache.h"
#include "engine/sdl/SdlImages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

namespace fs = std::filesystem;
using engine::Bytes;

namespace {

// A missing file reads as an empty string, so a comparison with its expected content fails instead
// of throwing.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Art busy enough that its PNG is tens of kilobytes.
Bytes Art() {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">)";
  // The fixed seed gives the same bytes on every call. Cache files are named by the art, so tests
  // that draw it twice depend on getting the same name.
  std::mt19937 gen(3);
  // The fill is a number from 100000 to 999998, always six digits, and so a valid #rrggbb colour.
  for (int i = 0; i < 400; ++i)
    svg += "<circle cx=\"" + std::to_string(gen() % 256) + "\" cy=\"" + std::to_string(gen() % 256) + "\" r=\"" +
           std::to_string(2 + gen() % 9) + "\" fill=\"#" + std::to_string(100000 + gen() % 899999) + "\"/>";
  svg += "</svg>";
  return Bytes(svg.begin(), svg.end());
}

// The one file the cache kept in its folder.
std::string KeptFile(const std::string& dir) {
  // With an error code a missing folder gives an empty loop instead of an exception.
  std::error_code ec;
  // An unfinished x.raw.part has the extension .part and is not taken for a kept picture.
  for (const auto& f : fs::directory_iterator(dir, ec))
    if (f.path().extension() == ".raw") return f.path().string();  // kept pictures, uncompressed
  return {};
}

struct Planted {
  const char* what;
  // Empty for the cache case, whose file name is not known until the art has been kept once.
  const char* link;  // the name in the data folder that points outside
  // There is then no content to compare, and the test checks that the target is not created.
  bool dangling;     // the link points at nothing yet
  std::function<void(const std::string& dataDir)> write;
};

// Found by GoogleTest through the argument's type, so a failure shows the case's name and not its
// raw bytes.
void PrintTo(const Planted& p, std::ostream* os) { *os << p.what; }

class PlantedLink : public ::testing::TestWithParam<Planted> {
 protected:
  void SetUp() override { StartSdlForTests(); }
  // Two separate folders, so that a write that follows the link shows up in outside_.
  TempDir data_, outside_;
};

// Cache files are named by the art; the name is found by keeping the art once.
void KeepArtThroughLink(const std::string& dataDir, const std::string& victim) {
  engine::SdlImages images;
  engine::RasterCache cache(images);
  cache.SetDir(dataDir + "/cache");
  ASSERT_TRUE(cache.Raster(Art(), 64, 64));
  std::string kept = KeptFile(dataDir + "/cache");
  ASSERT_FALSE(kept.empty());
  // With the kept file gone the second call has to write it again, and the link now sits at the
  // temporary name that write uses.
  fs::remove(kept);
  fs::create_symlink(victim, kept + ".part");
  auto again = cache.Raster(Art(), 64, 64);
  ASSERT_TRUE(again);
  EXPECT_FALSE(KeptFile(dataDir + "/cache").empty()) << "kept in the folder all the same";
}

}  // namespace

TEST_P(PlantedLink, LeavesWhatItPointsAtAlone) {
  const Planted& p = GetParam();
  std::string victim = outside_.File("victim");
  if (!p.dangling) std::ofstream(victim) << "keep me";
  // The cache case plants its link later, inside KeepArtThroughLink, once it has learned the name.
  if (*p.link) fs::create_symlink(victim, data_.File(p.link));
  if (*p.link) p.write(data_.Path().string());
  else KeepArtThroughLink(data_.Path().string(), victim);
  if (p.dangling) EXPECT_FALSE(fs::exists(victim)) << p.what << " made a file outside the data folder";
  else EXPECT_EQ(Slurp(victim), "keep me") << p.what << " wrote outside the data folder";
}

INSTANTIATE_TEST_SUITE_P(
    DataFolder, PlantedLink,
    ::testing::Values(
        //      what                         the link                    dangling  the write
        Planted{"a photo", "Ana.png.part", false,
                [](const std::string& d) { engine::DiskFiles(d).WriteAll(d + "/Ana.png", Bytes(100, 7)); }},
        Planted{"the log", "brindalia.log", false,
                [](const std::string& d) {
                  engine::Log::ToFile(d + "/brindalia.log");
                  engine::Log::Info("a line for the log file");
                  // The refusal must leave a trace: the log can still be searched in memory though
                  // its file was turned down.
                  EXPECT_TRUE(engine::Log::Contains("it is a link"));
                }},
        Planted{"the store", "preferences.sqlite", true,
                [](const std::string& d) {
                  // SQLite creates a missing database when it opens one, so following this link
                  // would make the file outside; that is why this case uses a dangling link.
                  engine::SqlitePreferenceStore store(d + "/preferences.sqlite");
                  store.SetInt("Modo", 3);
                  EXPECT_FALSE(store.Persistent());
                  EXPECT_EQ(store.GetInt("Modo"), 3) << "it plays on in memory";
                }},
        Planted{"drawn art kept on disk", "", false, nullptr}));

// A disk that fills up mid-write, played by a file size limit on this process.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSdlForTests();
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error instead, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
  }
  // The limit holds for the whole process, so left in place it would break the writes of later
  // tests.
  void TearDown() override { setrlimit(RLIMIT_FSIZE, &old_); }
  void Fill(rlim_t bytes) {
    rlimit small = old_;
    // Only the soft limit goes down. Without privileges a lowered hard limit could not be raised
    // again, and TearDown could not restore it.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  rlimit old_{};
  TempDir data_;
};

TEST_F(FullDisk, KeepsNoTruncatedArtAndNoPartOfAPhoto) {
  engine::SdlImages images;
  engine::RasterCache cache(images);
  std::string dir = data_.File("cache");
  cache.SetDir(dir);
  // Far too little for an uncompressed picture: 256 x 256 is 65536 bytes even at one byte a pixel.
  Fill(4096);
  auto drawn = cache.Raster(Art(), 256, 256);
  ASSERT_TRUE(drawn) << "the art is drawn all the same";
  // Both outcomes are right, no file at all or one that decodes; only a cut-off one is wrong.
  if (std::string kept = KeptFile(dir); !kept.empty()) {
    auto bytes = Slurp(kept);
    EXPECT_NE(images.Decode(Bytes(bytes.begin(), bytes.end()), 4096), nullptr) << "a truncated picture was kept";
  }

  engine::DiskFiles files(data_.Path().string());
  std::string photo = data_.File("Ana.png");
  // These 13 bytes fit under the limit, while the 20000 of the new photo do not, so only the
  // replacement fails.
  std::ofstream(photo) << "the old photo";
  EXPECT_FALSE(files.WriteAll(photo, Bytes(20000, 1)));
  // The old photo survives only if the new bytes go to another file first and take its place once
  // they are complete.
  EXPECT_EQ(Slurp(photo), "the old photo");
  EXPECT_FALSE(fs::exists(photo + ".part"));
}

struct Special {
  const char* what;
  std::function<void(const std::string& path, const std::string& outside)> make;
};

void PrintTo(const Special& s, std::ostream* os) { *os << s.what; }

class SpecialFile : public ::testing::TestWithParam<Special> {
 protected:
  TempDir data_, outside_;
};

TEST_P(SpecialFile, IsNotReadAsAPhoto) {
  std::string path = data_.File("Ana.png");
  GetParam().make(path, outside_.File("elsewhere.png"));
  // Cleared so that the line looked for below comes from this read.
  engine::Log::Clear();
  // For the FIFO, returning at all is part of the check: an ordinary blocking open would wait for
  // a writer that never comes.
  EXPECT_FALSE(engine::DiskFiles(data_.Path().string()).ReadAll(path)) << GetParam().what;
  EXPECT_TRUE(engine::Log::Contains("was not read")) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    DataFolder, SpecialFile,
    ::testing::Values(
        //      what                                   how it is made
        Special{"a FIFO nobody writes to", [](const std::string& p, const std::string&) { mkfifo(p.c_str(), 0644); }},
        Special{"a folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }},
        Special{"a 3 GB file (sparse)",
                [](const std::string& p, const std::string&) {
                  std::ofstream(p).close();
                  // Only the length is set, to 3 * 2^30 = 3221225472 bytes; on a file system with
                  // sparse files this takes almost no space.
                  fs::resize_file(p, 3ull << 30);
                }},
        Special{"a link to a picture outside", [](const std::string& p, const std::string& outside) {
                  // The target is an ordinary readable file, so it is the link itself that gets
                  // the read refused.
                  std::ofstream(outside) << "\x89PNG";
                  fs::create_symlink(outside, p);
                }}));

TEST(RasterCache, AKeptFileThatIsAFifoIsDrawnAnew) {
  StartSdlForTests();
  TempDir data;
  engine::SdlImages images;
  engine::RasterCache cache(images);
  cache.SetDir(data.File("cache"));
  ASSERT_TRUE(cache.Raster(Art(), 64, 64));
  std::string kept = KeptFile(data.File("cache"));
  fs::remove(kept);
  // The FIFO takes the exact name the cache will look up, so the next call must neither wait on it
  // nor use it, but draw the art again.
  mkfifo(kept.c_str(), 0644);
  auto pic = cache.Raster(Art(), 64, 64);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width, 64);
}
