/*
 * Draws vector art through images_ and keeps the pixels as raw files, so that a picture asked for
 * again is read from the disk. A request becomes a path in PathFor; Read tries that file, and on a
 * miss the art is decoded and handed to Write, either by the caller in Raster or as a job run by
 * Draw. jobs_ holds work not yet started while queued_ also holds the path being drawn; both are
 * guarded by mutex_, and changed_ wakes the waiters. Decoding and writing run without the lock.
 * Pictures are stored only once SetDir has named a folder.
 */
#include "engine/render/RasterCache.h"

#include <algorithm>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/platform/Images.h"

namespace engine {

namespace {

// In pixels, the bound itself included: 32 x 32 (1024) goes to the disk, 31 x 33 (1023) is drawn
// each time.
constexpr int kCachedRasterArea = 32 * 32;

// write may take fewer bytes than offered, so the rest is offered again until nothing is left.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The end of the file before `size` bytes counts as a failure, so a shortened file never passes
// for a whole one.
bool ReadAll(int fd, void* data, std::size_t size) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    ssize_t n = ::read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// The lock is released before the join because the worker needs it to finish its current picture.
// Waiting jobs are dropped, and Prune comes after the join so that it also counts the last file
// written.
RasterCache::~RasterCache() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  Prune();
}

void RasterCache::SetDir(std::string dir) {
  std::lock_guard lock(mutex_);
  dir_ = std::move(dir);
}

void RasterCache::SetLimit(std::uint64_t bytes) {
  std::lock_guard lock(mutex_);
  limit_ = bytes;
}

namespace {

// "0123456789abcdef-640x360.raw", as PathFor names a picture.
bool IsPictureName(const std::string& name) {
  unsigned w = 0, h = 0;
  char hash[17] = {}, tail[8] = {};
  int used = 0;
  // The example above gives a hash of 16 digits, 640, 360, the tail ".raw" and used = 28, its full
  // length. %n is not counted in sscanf's result, hence 4. Comparing used with the length refuses
  // names with anything after the tail.
  return name.size() > 21 && std::sscanf(name.c_str(), "%16[0-9a-f]-%ux%u%7s%n", hash, &w, &h, tail, &used) == 4 &&
         std::strlen(hash) == 16 && std::strcmp(tail, ".raw") == 0 && static_cast<std::size_t>(used) == name.size();
}

// A picture's temporary file, left by a run that stopped while writing it.
bool IsPartName(const std::string& name) {
  auto at = name.find(".raw.part-");
  // The 4 keeps ".raw", so what stands before ".part-" must itself be a full picture name.
  return at != std::string::npos && IsPictureName(name.substr(0, at + 4));
}

struct KeptFile {
  std::filesystem::path path;
  std::uint64_t size = 0;
  std::filesystem::file_time_type time;
  bool used = false;
};

// The regular files of `dir` that this cache named, and the stale temporary ones.
std::vector<KeptFile> KeptIn(const std::string& dir, std::vector<std::filesystem::path>* stale) {
  namespace fs = std::filesystem;
  std::vector<KeptFile> kept;
  std::error_code ec;
  // A younger temporary file may still be in the hands of another running process, so it is left
  // alone.
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(10);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    // symlink_status looks at the entry itself, so a link is skipped even when it bears a
    // picture's name.
    if (it->symlink_status(fileEc).type() != fs::file_type::regular) continue;
    std::string name = it->path().filename().string();
    auto time = it->last_write_time(fileEc);
    if (fileEc) continue;
    if (IsPartName(name)) {
      if (stale && time < old) stale->push_back(it->path());
      continue;
    }
    if (!IsPictureName(name)) continue;
    auto size = it->file_size(fileEc);
    if (!fileEc) kept.push_back({it->path(), size, time, false});
  }
  return kept;
}

}  // namespace

void RasterCache::Prune() {
  std::string dir;
  std::set<std::string> used;
  std::uint64_t limit = 0;
  {
    // The settings are copied so that the slow work on the folder does not hold up threads that
    // need the lock.
    std::lock_guard lock(mutex_);
    dir = dir_;
    used = used_;
    limit = limit_;
  }
  if (dir.empty()) return;
  std::vector<std::filesystem::path> stale;
  std::vector<KeptFile> kept = KeptIn(dir, &stale);
  std::error_code ec;
  for (const auto& part : stale) std::filesystem::remove(part, ec);
  std::uint64_t total = 0;
  for (auto& k : kept) {
    k.used = used.count(k.path.string()) > 0;
    total += k.size;
  }
  if (total <= limit) return;
  // Sizes no longer used go first, then the oldest of what this run used.
  std::sort(kept.begin(), kept.end(), [](const KeptFile& a, const KeptFile& b) {
    // True puts a first: an unused file before a used one, and within either group the older write
    // time.
    return a.used != b.used ? !a.used : a.time < b.time;
  });
  for (const auto& k : kept) {
    if (total <= limit) break;
    // Only a removal that worked lowers the total; otherwise the loop goes on to the next file.
    // With files of 30, 30 and 20 MB and a limit of 64 MB, removing the first leaves 50 MB and the
    // loop stops.
    if (std::filesystem::remove(k.path, ec)) total -= k.size;
  }
}

void RasterCache::RemoveKept(const std::string& dir) {
  std::vector<std::filesystem::path> stale;
  std::error_code ec;
  for (const auto& k : KeptIn(dir, &stale)) std::filesystem::remove(k.path, ec);
  for (const auto& part : stale) std::filesystem::remove(part, ec);
  std::filesystem::remove(dir, ec);  // only when empty
}

bool RasterCache::Cached(int w, int h) { return w * h >= kCachedRasterArea; }

RasterCache::Stats RasterCache::GetStats() const {
  std::lock_guard lock(mutex_);
  return stats_;
}

std::shared_ptr<Picture> RasterCache::Raster(const Bytes& svg, int w, int h) {
  std::string path;
  {
    std::unique_lock lock(mutex_);
    if (!dir_.empty() && Cached(w, h)) {
      path = PathFor(svg, w, h);
      // Marked even if the file exists already, so that Prune spares it longer than sizes nobody
      // asked for.
      used_.insert(path);
      // Art being drawn ahead of time is waited for rather than drawn twice; without a worker it is
      // taken off the queue and drawn here.
      if (hasWorker_) changed_.wait(lock, [&] { return !queued_.count(path); });
      else if (queued_.erase(path)) std::erase_if(jobs_, [&](const Job& j) { return j.path == path; });
    }
  }
  // After a wait the worker's file is found here; if its drawing or writing failed, the art is
  // drawn below instead.
  if (!path.empty())
    if (auto pic = Read(path, w, h)) return pic;
  auto pic = images_.DecodeSvg(svg, w, h);
  {
    std::lock_guard lock(mutex_);
    ++stats_.draws;
  }
  // The result of Write is ignored: a picture that could not be kept is still returned.
  if (pic && !path.empty()) Write(path, *pic);
  return pic;
}

std::shared_ptr<Picture> RasterCache::RasterOrLater(const Bytes& svg, int w, int h) {
  std::string path;
  {
    std::lock_guard lock(mutex_);
    if (dir_.empty() || !Cached(w, h)) path.clear();
    else path = PathFor(svg, w, h);
    if (!path.empty()) used_.insert(path);
    if (!path.empty() && queued_.count(path)) {
      // Art on the screen now goes before art drawn ahead for later (the hidden deck backdrops).
      auto it = std::find_if(jobs_.begin(), jobs_.end(), [&path](const Job& j) { return j.path == path; });
      // A queued path missing from jobs_ is being drawn at this moment, so there is nothing to
      // move.
      if (it != jobs_.end() && it != jobs_.begin()) {
        Job job = std::move(*it);
        jobs_.erase(it);
        jobs_.push_front(std::move(job));
      }
      return nullptr;
    }
  }
  // Raster takes mutex_ itself, and the mutex is not recursive, so the scope above must have
  // closed first.
  if (path.empty()) return Raster(svg, w, h);
  if (auto pic = Read(path, w, h)) return pic;
  // The bytes are copied because the job can outlive the caller's reference. Queue checks again
  // under the lock, so a request that got in between is not queued twice.
  Queue(std::make_shared<const Bytes>(svg), w, h, true);
  return nullptr;
}

void RasterCache::Prepare(std::shared_ptr<const Bytes> svg, int w, int h) { Queue(std::move(svg), w, h, false); }

void RasterCache::Queue(std::shared_ptr<const Bytes> svg, int w, int h, bool first) {
  if (!svg || svg->empty() || !Cached(w, h)) return;
  std::lock_guard lock(mutex_);
  if (dir_.empty() || stopping_) return;
  std::string path = PathFor(*svg, w, h);
  used_.insert(path);
  if (queued_.count(path)) return;
  // Kept reads only the header, which spares loading the pixels while the lock is held.
  if (Kept(path, w, h)) return;
  queued_.insert(path);
  if (first) jobs_.push_front({std::move(svg), w, h, path});
  else jobs_.push_back({std::move(svg), w, h, path});
  // The thread starts with the first job. Holding the lock keeps two callers from both starting
  // one, and the new thread waits in Work until this method lets go.
  if (hasWorker_ && !worker_.joinable()) worker_ = std::thread([this] { Work(); });
  // Work, Raster and WaitForPrepared wait on the same condition for different things, so waking
  // just one could wake the wrong one.
  changed_.notify_all();
}

void RasterCache::WaitForPrepared() {
  if (!hasWorker_)
    while (DrawOnePrepared()) {
    }
  std::unique_lock lock(mutex_);
  // queued_ is tested rather than jobs_, because a picture being drawn has already left jobs_.
  changed_.wait(lock, [this] { return queued_.empty() || stopping_; });
}

bool RasterCache::DrawOnePrepared() {
  if (hasWorker_) return false;
  Job job;
  {
    std::lock_guard lock(mutex_);
    if (jobs_.empty()) return false;
    job = std::move(jobs_.front());
    jobs_.pop_front();
  }
  Draw(job);
  return true;
}

// Called without mutex_ held. The file is written before the path leaves queued_, so whoever
// waited in Raster finds it. The path is removed even when decoding fails, or waiters would stay
// blocked; a later request can then queue it again.
void RasterCache::Draw(const Job& job) {
  auto pic = images_.DecodeSvg(*job.svg, job.w, job.h);
  if (pic) Write(job.path, *pic);
  pic.reset();
  std::lock_guard lock(mutex_);
  ++stats_.draws;
  queued_.erase(job.path);
  changed_.notify_all();
}

void RasterCache::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // The lock is given up only for the drawing, so requests can be queued and moved meanwhile.
    lock.unlock();
    Draw(job);
    lock.lock();
#if defined(__GLIBC__)
    // The worker drew large pictures in an arena of its own: give it back once the queue is empty.
    if (jobs_.empty()) malloc_trim(0);
#endif
  }
}

// Reads dir_, so callers hold mutex_. The size in the name is the one asked for, not the one
// decoded. Both hash constants and the 16-digit padding are part of the names on disk: changing a
// constant orphans the kept pictures, and IsPictureName relies on the padding.
std::string RasterCache::PathFor(const Bytes& svg, int w, int h) const {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::uint8_t byte : svg) hash = (hash ^ byte) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "/%016llx-%dx%d.raw", static_cast<unsigned long long>(hash), w, h);
  return dir_ + name;
}

namespace {

// The header of a kept picture, checked before anything is read or allocated: the decoder keeps the art's
// proportions, so the picture fits the size asked for; a header that says otherwise, or a file of another
// length, is not a picture this cache wrote.
bool ReadHeader(int fd, int w, int h, std::uint32_t head[4]) {
  struct stat st{};
  // A picture of 640 x 360 must be exactly 16 + 4 * 230400 = 921616 bytes long.
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, head, 16) && head[0] == RasterCache::kMagic && head[3] == 0 && head[1] >= 1 &&
         head[2] >= 1 && head[1] <= static_cast<std::uint32_t>(w) + 1 && head[2] <= static_cast<std::uint32_t>(h) + 1 &&
         static_cast<std::uint64_t>(st.st_size) == 16 + 4ull * head[1] * head[2];
}

}  // namespace

bool RasterCache::Kept(const std::string& path, int w, int h) {
  // O_NONBLOCK keeps the open from hanging on a pipe, and O_NOFOLLOW refuses a link in the last
  // part of the path.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  std::uint32_t head[4] = {0, 0, 0, 0};
  bool ok = ReadHeader(fd, w, h, head);
  ::close(fd);
  return ok;
}

// Locks mutex_ to count the read, so it must be called without it.
std::shared_ptr<Picture> RasterCache::Read(const std::string& path, int w, int h) const {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  std::shared_ptr<Picture> pic;
  std::uint32_t head[4] = {0, 0, 0, 0};
  if (ReadHeader(fd, w, h, head)) {
    auto p = std::make_shared<Picture>();
    p->width = static_cast<int>(head[1]);
    p->height = static_cast<int>(head[2]);
    // The header check has already bounded this allocation by the size asked for.
    p->pixels.resize(4ull * head[1] * head[2]);
    if (ReadAll(fd, p->pixels.data(), p->pixels.size())) pic = std::move(p);
  }
  ::close(fd);
  if (pic) {
    std::lock_guard lock(mutex_);
    ++stats_.reads;
  }
  return pic;
}

bool RasterCache::Write(const std::string& path, const Picture& picture) const {
  // ReadHeader demands that the file length match the header, so a buffer of another size is
  // refused before anything is written.
  if (picture.format != Picture::Format::RGBA32 || picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != 4ull * picture.width * picture.height)
    return false;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // A temporary file of our own (never one planted under that name), renamed over the final one whole.
  std::string part = path + ".part-" + std::to_string(std::random_device{}());
  int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::uint32_t head[4] = {kMagic, static_cast<std::uint32_t>(picture.width), static_cast<std::uint32_t>(picture.height), 0};
  bool ok = WriteAll(fd, head, sizeof head) && WriteAll(fd, picture.pixels.data(), picture.pixels.size());
  ok = ok && ::fsync(fd) == 0;  // on the disk before it takes the final name: a full disk keeps no half
  // close stands first so that it runs even after a failed write.
  ok = ::close(fd) == 0 && ok;
  // Both names are in one folder, so the rename swaps the file in one step and a reader sees the
  // old file or the new one, whole.
  if (ok) ok = ::rename(part.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(part.c_str());
  if (ok) {
    std::lock_guard lock(mutex_);
    ++stats_.writes;
  }
  return ok;
}

}  // namespace engine
