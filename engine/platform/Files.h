#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// The app's private data folder. Paths are full paths; callers build them from DataDir().
class Files {
 public:
  virtual ~Files() = default;
  virtual std::string DataDir() = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual std::optional<Bytes> ReadAll(const std::string& path) = 0;
  // Replaces the file as a whole: a crash leaves either the old or the new content.
  virtual bool WriteAll(const std::string& path, const Bytes& bytes) = 0;
  virtual bool Delete(const std::string& path) = 0;
};

}  // namespace engine
