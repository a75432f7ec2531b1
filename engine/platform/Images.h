#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Picture.h"

namespace engine {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin at the bottom left, y up
};

class Images {
 public:
  virtual ~Images() = default;
  // Decodes PNG, JPEG or SVG by content, never by name. Pictures whose header declares more than maxSide
  // on either side (or no size at all), any other kind, and data that is not a picture are refused with a
  // log line (null), before anything is allocated for their pixels.
  virtual std::shared_ptr<Picture> Decode(const Bytes& bytes, int maxSide) = 0;
  // An SVG drawn at the given size (its own size when 0).
  virtual std::shared_ptr<Picture> DecodeSvg(const Bytes& bytes, int width, int height) = 0;
  virtual std::optional<Bytes> EncodePng(const Picture& picture) = 0;
  virtual std::optional<Bytes> EncodeJpeg(const Picture& picture, int quality) = 0;
  // The pixels of the frame just drawn, as 24-bit RGB. Only valid at the end of a frame.
  virtual std::shared_ptr<Picture> ReadScreen(const PixelRect& rect) = 0;
  virtual PixelRect ScreenSize() = 0;
};

}  // namespace engine
