#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// Art that a coming screen shows, with the canvas size it is shown at: the renderer draws it ahead of
// time on a worker thread and keeps it on disk, so that the screen only copies it. (Art of the scene's
// own pictures, shown or hidden, is looked ahead at without being named here.)
class ArtAhead : public Behaviour {
 public:
  struct Item {
    std::shared_ptr<Sprite> sprite;
    Vec2 size;
  };
  std::vector<Item> items;
};

}  // namespace engine
