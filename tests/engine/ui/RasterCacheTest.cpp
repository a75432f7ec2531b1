#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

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
