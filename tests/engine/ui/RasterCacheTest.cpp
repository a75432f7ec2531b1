#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/window/OffscreenCanvas.h"
#include "game-state/Keys.h"
#include "game-state/SceneIndex.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

namespace fs = std::filesystem;

namespace {

// One start of the game as far as drawing goes: a painter of its own over the shared cache folder, the
// menu drawn for a second and what it drew ahead of time finished.
engine::RasterCache::Stats StartAndDrawTheMenu(const fs::path& cache) {
  Harness h;
  engine::SdlImages images;
  auto canvas = std::make_unique<engine::OffscreenCanvas>(images);
  canvas->GetPainter().SetRasterCacheDir(cache.string());
  h.GetEngine().render = [&canvas](engine::Scene& s) { canvas->Render(s); };
  h.Prefs().SetInt(keys::IdiomaIni, 1);
  h.Load(scene::Menu);
  h.AdvanceReal(1);
  canvas->GetPainter().GetRasterCache().WaitForPrepared();
  return canvas->GetPainter().GetRasterCache().GetStats();
}

std::map<fs::path, fs::file_time_type> Files(const fs::path& dir) {
  std::map<fs::path, fs::file_time_type> out;
  for (const auto& e : fs::directory_iterator(dir)) out[e.path()] = fs::last_write_time(e.path());
  return out;
}

}  // namespace

TEST(RasterCache, TheSecondStartCopiesEveryPictureAndRewritesNone) {
  TempDir dir;
  fs::path cache = dir.Path() / "cache";
  auto first = StartAndDrawTheMenu(cache);
  EXPECT_GT(first.writes, 10u) << "the backdrops, the deck backdrops drawn ahead and the game's table";
  auto kept = Files(cache);

  auto second = StartAndDrawTheMenu(cache);
  EXPECT_EQ(second.writes, 0u);
  EXPECT_EQ(second.draws, 0u) << "no art drawn again";
  EXPECT_GT(second.reads, 0u);
  EXPECT_EQ(Files(cache), kept) << "every file as the first start left it";
}

TEST(RasterCache, AFileOfAnotherShapeIsDrawnAgain) {
  TempDir dir;
  fs::path cache = dir.Path() / "cache";
  StartAndDrawTheMenu(cache);
  // Cut one kept picture short and make another claim a size beyond the one asked for.
  auto kept = Files(cache);
  ASSERT_GE(kept.size(), 2u);
  auto it = kept.begin();
  fs::resize_file(it->first, fs::file_size(it->first) / 2);
  ++it;
  {
    std::FILE* f = std::fopen(it->first.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::uint32_t huge = 1u << 20;
    std::fseek(f, 4, SEEK_SET);
    std::fwrite(&huge, sizeof huge, 1, f);
    std::fclose(f);
  }
  auto again = StartAndDrawTheMenu(cache);
  EXPECT_EQ(again.writes, 2u) << "the two spoiled pictures, and only those";
}

// Without a worker thread (the browser build) nothing may wait for one: art asked for ahead of time is
// drawn by whoever needs it first, the main loop's DrawOnePrepared or the frame that shows it.
TEST(RasterCache, WithoutAWorkerTheMainLoopDrawsWhatWasAskedFor) {
  TempDir dir;
  engine::SdlImages images;
  engine::RasterCache cache(images, false);
  cache.SetDir((dir.Path() / "cache").string());
  const std::string art = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="red"/></svg>)";
  auto svg = std::make_shared<const engine::Bytes>(art.begin(), art.end());
  cache.Prepare(svg, 64, 64);
  EXPECT_EQ(cache.RasterOrLater(*svg, 64, 64), nullptr) << "queued, not drawn during the frame";
  EXPECT_TRUE(cache.DrawOnePrepared());
  EXPECT_FALSE(cache.DrawOnePrepared()) << "one job, drawn once";
  EXPECT_NE(cache.RasterOrLater(*svg, 64, 64), nullptr) << "kept on disk now";
  EXPECT_EQ(cache.GetStats().draws, 1u);

  cache.Prepare(svg, 96, 96);
  EXPECT_NE(cache.Raster(*svg, 96, 96), nullptr) << "drawn at once, not waited for";
  EXPECT_FALSE(cache.DrawOnePrepared()) << "taken off the queue by the frame that drew it";
}

// A first start draws its art on the worker: art the screen shows now is drawn before art queued ahead
// for later screens, so that the first screen is complete first.
TEST(RasterCache, ArtOnTheScreenIsDrawnBeforeArtDrawnAhead) {
  StartSdlForTests();
  TempDir dir;
  engine::SdlImages images;
  engine::RasterCache cache(images, false);
  cache.SetDir((dir.Path() / "cache").string());
  auto art = [](const char* colour) {
    std::string svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\"><rect width=\"300\" "
                                  "height=\"300\" fill=\"") + colour + "\"/></svg>";
    return std::make_shared<const engine::Bytes>(svg.begin(), svg.end());
  };
  auto later1 = art("red"), later2 = art("green"), now = art("blue");
  cache.Prepare(later1, 300, 300);
  cache.Prepare(later2, 300, 300);
  EXPECT_FALSE(cache.RasterOrLater(*now, 300, 300)) << "not kept yet: drawn on the worker";
  ASSERT_TRUE(cache.DrawOnePrepared());
  EXPECT_TRUE(cache.RasterOrLater(*now, 300, 300)) << "the art on the screen was drawn first";
  EXPECT_FALSE(cache.RasterOrLater(*later2, 300, 300)) << "drawn ahead, still waiting";
  // Asked for again while it waits, art drawn ahead moves to the front too.
  ASSERT_TRUE(cache.DrawOnePrepared());
  EXPECT_TRUE(cache.RasterOrLater(*later2, 300, 300));
}

// The folder's bound. Pictures of 100 × 100 take 40,016 bytes, of 90 × 90 32,416: two pieces of art at
// each size make runs of a known size.
class RasterCacheBound : public ::testing::Test {
 protected:
  TempDir dir;
  engine::SdlImages images;
  fs::path folder = dir.Path() / "cache";
  std::shared_ptr<const engine::Bytes> red = Square("red"), blue = Square("blue");

  static std::shared_ptr<const engine::Bytes> Square(const std::string& colour) {
    std::string art = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill=")" +
                      colour + R"("/></svg>)";
    return std::make_shared<const engine::Bytes>(art.begin(), art.end());
  }
  // One run of the game: both pieces of art drawn at these sizes, then the cache goes.
  void Run(std::initializer_list<int> sizes, std::uint64_t limit) {
    engine::RasterCache cache(images);
    cache.SetDir(folder.string());
    cache.SetLimit(limit);
    for (int s : sizes) {
      ASSERT_NE(cache.Raster(*red, s, s), nullptr);
      ASSERT_NE(cache.Raster(*blue, s, s), nullptr);
    }
  }
  std::uint64_t Total() {
    std::uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(folder)) total += e.is_regular_file() ? e.file_size() : 0;
    return total;
  }
  // The sizes of the pictures kept, as "100x100".
  std::multiset<std::string> Sizes() {
    std::multiset<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
      std::string name = e.path().filename().string();
      if (name.size() > 21 && name.ends_with(".raw")) out.insert(name.substr(17, name.size() - 21));
    }
    return out;
  }
};

TEST_F(RasterCacheBound, UnderTheLimitEverySizeIsKept) {
  Run({100}, 1 << 20);
  Run({90}, 1 << 20);
  EXPECT_EQ(Sizes(), (std::multiset<std::string>{"100x100", "100x100", "90x90", "90x90"}));
}

TEST_F(RasterCacheBound, OverItTheSizesNoLongerUsedGoFirst) {
  Run({100}, 100000);
  ASSERT_EQ(Total(), 80032u);
  Run({90}, 100000);
  EXPECT_EQ(Sizes(), (std::multiset<std::string>{"90x90", "90x90"})) << "the window changed size: the old pictures go";
  EXPECT_LE(Total(), 100000u);
}

TEST_F(RasterCacheBound, ARunThatUsesMoreThanTheLimitKeepsWithinIt) {
  Run({100, 90}, 100000);
  EXPECT_LE(Total(), 100000u);
  EXPECT_FALSE(Sizes().empty()) << "the newest pictures stay";
}

TEST_F(RasterCacheBound, OnlyTheCachesOwnFilesAreRemoved) {
  fs::create_directories(folder);
  fs::path outside = dir.Path() / "outside.raw";
  std::string big(300000, 'x');
  for (const fs::path& p : {folder / "notes.txt", outside}) {
    std::FILE* f = std::fopen(p.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(big.data(), 1, big.size(), f);
    std::fclose(f);
  }
  fs::create_symlink(outside, folder / "0123456789abcdef-100x100.raw");
  fs::path stale = folder / "fedcba9876543210-90x90.raw.part-7", fresh = folder / "fedcba9876543210-90x90.raw.part-8";
  for (const fs::path& p : {stale, fresh}) std::fclose(std::fopen(p.c_str(), "wb"));
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Run({100}, 1000);
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  EXPECT_EQ(fs::file_size(outside), big.size()) << "a link is not followed";
  EXPECT_FALSE(fs::exists(stale)) << "a write that a stopped run left half done";
  EXPECT_TRUE(fs::exists(fresh)) << "another run may be writing it";
}

TEST_F(RasterCacheBound, AFolderRemovedWhileTheGameRunsIsMadeAgainSilently) {
  engine::Log::Clear();
  engine::RasterCache cache(images);
  cache.SetDir(folder.string());
  ASSERT_NE(cache.Raster(*red, 100, 100), nullptr);
  fs::remove_all(folder);
  ASSERT_NE(cache.Raster(*blue, 100, 100), nullptr);
  EXPECT_EQ(cache.GetStats().writes, 2u);
  EXPECT_EQ(Sizes(), (std::multiset<std::string>{"100x100"}));
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(RasterCacheBound, TheOldPlaceLosesThePicturesAndKeepsTheRest) {
  Run({100}, 1 << 20);
  engine::RasterCache::RemoveKept(folder.string());
  EXPECT_FALSE(fs::exists(folder)) << "nothing else was in it";
  Run({100}, 1 << 20);
  std::fclose(std::fopen((folder / "mine.txt").c_str(), "wb"));
  engine::RasterCache::RemoveKept(folder.string());
  ASSERT_TRUE(fs::exists(folder / "mine.txt"));
  EXPECT_TRUE(Sizes().empty());
}
