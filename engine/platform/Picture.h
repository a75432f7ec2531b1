#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

// Pixels in memory, rows from the top: RGBA (4 bytes a pixel) or RGB (3 bytes a pixel). The renderer
// uploads a picture once and again only when its version changes.
struct Picture {
  enum class Format { RGBA32, RGB24 };
  int width = 0;
  int height = 0;
  Format format = Format::RGBA32;
  std::vector<std::uint8_t> pixels;
  std::uint32_t version = 0;  // raise it after changing the pixels
  std::uint64_t id = NextId();

  static std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }

  int BytesPerPixel() const { return format == Format::RGBA32 ? 4 : 3; }
  int Pitch() const { return width * BytesPerPixel(); }
};

}  // namespace engine
