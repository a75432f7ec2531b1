#pragma once

#include <memory>

#include "engine/platform/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite from the game's art, tinted by `color`.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  bool preserveAspect = true;

  void Draw(Painter& painter, const DrawContext& ctx) override;
};

// A picture made at run time (a player's photo, a capture), tinted by `color`.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Picture> picture;
  bool preserveAspect = false;
  bool circle = false;  // drawn as a disc (a seat's photo)

  void Draw(Painter& painter, const DrawContext& ctx) override;
};

// The largest rectangle of the given aspect inside a box, centred.
Rect FitInside(Rect box, float width, float height);

}  // namespace engine
