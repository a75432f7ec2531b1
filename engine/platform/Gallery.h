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
  // Whether this device has a picker at all; where it has none, nothing should offer to pick.
  virtual bool Available() = 0;
  // One image, filtered by MIME type, loaded at most maxSide pixels on its longer side (a larger one is
  // scaled down). The answer comes once, on the main thread.
  virtual Answer<GalleryPick> PickImage(const std::string& mimeFilter, int maxSide) = 0;
  // The state of the permission to read the gallery, as the last pick found it ("Granted", "Denied").
  virtual std::string Permission() = 0;
};

}  // namespace engine
