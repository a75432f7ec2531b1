#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Files.h"
#include "engine/platform/Picture.h"

namespace engine {

class Images;

// A picture from the game's art: an SVG drawn at whatever size it is shown (kept sharp on any screen) or
// a decoded raster picture.
struct Sprite {
  std::string name;
  Bytes svg;                         // set for vector art
  std::shared_ptr<Picture> picture;  // set for raster art
  Vec2 size;                         // natural size in pixels

  bool IsVector() const { return !svg.empty(); }

  // Reads an asset file; the kind is told by content. Null (with a log line) when it cannot be used.
  static std::shared_ptr<Sprite> Load(Images& images, const std::string& path);
};

}  // namespace engine
