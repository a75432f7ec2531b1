#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// The app's private data folder. Paths are full paths; callers build them from DataDir().
class Files {
 public:
  // Nothing the game keeps in its folder comes near this; a larger file is not one of its own.
  static constexpr std::size_t kMaxFile = 64u << 20;

  virtual ~Files() = default;
  virtual std::string DataDir() = 0;
  virtual bool Exists(const std::string& path) = 0;
  // The whole of a plain file no larger than maxBytes, never through a link; nothing otherwise.
  virtual std::optional<Bytes> ReadAll(const std::string& path, std::size_t maxBytes) = 0;
  std::optional<Bytes> ReadAll(const std::string& path) { return ReadAll(path, kMaxFile); }
  // Replaces the file as a whole: a crash leaves either the old or the new content.
  virtual bool WriteAll(const std::string& path, const Bytes& bytes) = 0;
  virtual bool Delete(const std::string& path) = 0;
};

}  // namespace engine
