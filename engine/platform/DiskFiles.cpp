/*
 * Puts the capped read and the replacing write from SafeFile behind the Files interface, turning
 * their problem texts into log lines and their failures into an empty optional or false. Paths are
 * used as given: the data folder is created here but not prepended. The filesystem calls take an
 * error_code, so a disk error comes back as a value, not as an exception.
 */
#include "engine/platform/DiskFiles.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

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

std::optional<Bytes> DiskFiles::ReadAll(const std::string& path, std::size_t maxBytes) {
  std::string problem;
  auto text = ReadFileCapped(path, maxBytes, &problem);
  if (!text) {
    // A file that is simply not there is an ordinary answer; anything else is worth a line.
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present and gets its log line.
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) Log::Warn("The file " + path + " was not read: " + problem);
    return std::nullopt;
  }
  return Bytes(text->begin(), text->end());
}

bool DiskFiles::WriteAll(const std::string& path, const Bytes& bytes) {
  std::string problem;
  if (!WriteFileReplacing(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &problem)) {
    Log::Error("Cannot write " + path + ": " + problem);
    return false;
  }
  return true;
}

bool DiskFiles::Delete(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace engine
