#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/Picture.h"

namespace engine {

struct GalleryPick {
  bool picked = false;               // false: the user cancelled
  std::shared_ptr<Picture> picture;  // null when the picked file could not be read
  std::string path;
};

class Gallery {
 public:
  virtual ~Gallery() = default;
  // One image, filtered by MIME type, loaded at most maxSide pixels on its longer side.
  virtual Answer<GalleryPick> PickImage(const std::string& mimeFilter, int maxSide) = 0;
};

}  // namespace engine
