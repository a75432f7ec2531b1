#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Picture.h"

namespace engine {

class Images;

// Vector art drawn once per install: the picture is kept on disk, uncompressed, under the hash of the art
// and the size asked for, at the size the decoder returned (it keeps the art's proportions), so that the
// next start copies it instead of drawing it again. Small art is always drawn anew. Art that a coming
// screen needs can be drawn ahead of time on a worker thread. The folder is bounded: when the cache goes,
// the pictures of sizes this run did not use go first, oldest first, until it holds at most the limit.
// A folder removed while the game runs is made again when the next picture is kept.
class RasterCache {
 public:
  // Without a worker (a browser build has no threads) the main loop draws ahead through DrawOnePrepared.
  explicit RasterCache(Images& images, bool worker = kHasWorker) : images_(images), hasWorker_(worker) {}
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // A folder where drawn art is kept between runs; empty draws it anew each run.
  void SetDir(std::string dir);
  // The most the folder keeps, in bytes.
  void SetLimit(std::uint64_t bytes);
  static constexpr std::uint64_t kDefaultLimit = 64ull << 20;
  // Brings the folder under its limit; the cache does it when it goes. Files not named as this cache
  // names its pictures are never touched.
  void Prune();
  // Removes every picture kept in `dir` (an old place of the cache), and the folder if that empties it.
  static void RemoveKept(const std::string& dir);
  // The art drawn to fit w × h, from the disk when it was kept there.
  std::shared_ptr<Picture> Raster(const Bytes& svg, int w, int h);
  // Draws the art to fit w × h on the worker thread and keeps it on disk, unless it is kept already.
  void Prepare(std::shared_ptr<const Bytes> svg, int w, int h);
  // The art from the disk when it is kept there (or at once when there is no folder); otherwise it is
  // drawn on the worker thread and this answers null until it is kept: a first start shows its first
  // frame at once, and the art a moment later.
  std::shared_ptr<Picture> RasterOrLater(const Bytes& svg, int w, int h);

  struct Stats {
    std::uint64_t reads = 0;     // pictures copied from the disk
    std::uint64_t draws = 0;     // pictures drawn from the art, on any thread
    std::uint64_t writes = 0;    // pictures written to the disk
  };
  Stats GetStats() const;
  // Waits until the art asked for ahead of time is drawn and kept.
  void WaitForPrepared();
  // Without a worker, art asked for ahead of time is drawn by the main loop, one picture between two
  // frames: true when one was drawn.
  bool DrawOnePrepared();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kHasWorker = false;
#else
  static constexpr bool kHasWorker = true;
#endif

  // The file format: a header of four 32-bit words (magic, width, height, format 0 for RGBA), the pixels.
  static constexpr std::uint32_t kMagic = 0x31525242;  // "BRR1"

 private:
  struct Job {
    std::shared_ptr<const Bytes> svg;
    int w = 0, h = 0;
    std::string path;
  };
  static bool Cached(int w, int h);
  // Queues the art for the worker: `first` (art on the screen now) before what was drawn ahead.
  void Queue(std::shared_ptr<const Bytes> svg, int w, int h, bool first);
  std::string PathFor(const Bytes& svg, int w, int h) const;
  std::shared_ptr<Picture> Read(const std::string& path, int w, int h) const;
  static bool Kept(const std::string& path, int w, int h);
  bool Write(const std::string& path, const Picture& picture) const;
  void Work();
  void Draw(const Job& job);

  Images& images_;
  bool hasWorker_;
  std::string dir_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::set<std::string> queued_;  // paths queued or being drawn
  std::set<std::string> used_;    // paths asked for during this run
  std::uint64_t limit_ = kDefaultLimit;
  std::thread worker_;
  bool stopping_ = false;
  mutable Stats stats_;
};

}  // namespace engine
