#pragma once

#include <memory>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Picture.h"

namespace engine {

class Images;

// Vector art drawn once per install: the picture is kept on disk under the hash of the art and its size,
// so that the next start copies it instead of drawing it again. Small art is always drawn anew.
class RasterCache {
 public:
  explicit RasterCache(Images& images) : images_(images) {}

  // A folder where drawn art is kept between runs; empty draws it anew each run.
  void SetDir(std::string dir) { dir_ = std::move(dir); }
  // The art drawn at w × h, from the disk when it was kept there.
  std::shared_ptr<Picture> Raster(const Bytes& svg, int w, int h);

 private:
  std::string PathFor(const Bytes& svg, int w, int h) const;
  std::shared_ptr<Picture> Read(const std::string& path, int w, int h) const;
  void Write(const std::string& path, const Picture& picture) const;

  Images& images_;
  std::string dir_;
};

}  // namespace engine
