#include "engine/platform/DiskFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

DiskFiles::DiskFiles(std::string dataDir) : dataDir_(std::move(dataDir)) {
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  if (ec) Log::Error("The data folder " + dataDir_ + " cannot be made: " + ec.message());
}

bool DiskFiles::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<Bytes> DiskFiles::ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DiskFiles::WriteAll(const std::string& path, const Bytes& bytes) {
  std::string temp = path + ".part";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot write " + path);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  std::error_code ec;
  if (ok) fs::rename(temp, path, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    Log::Error("Cannot write " + path);
    return false;
  }
  return true;
}

bool DiskFiles::Delete(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace engine
