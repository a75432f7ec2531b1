#pragma once

#include "engine/platform/Images.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Pictures through SDL_image: decoding by content, PNG and JPEG encoding, and reading back the pixels
// of the renderer's last frame.
class SdlImages : public Images {
 public:
  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  std::shared_ptr<Picture> Decode(const Bytes& bytes, int maxSide) override;
  std::shared_ptr<Picture> DecodeSvg(const Bytes& bytes, int width, int height) override;
  std::optional<Bytes> EncodePng(const Picture& picture) override;
  std::optional<Bytes> EncodeJpeg(const Picture& picture, int quality) override;
  std::shared_ptr<Picture> ReadScreen(const PixelRect& rect) override;
  PixelRect ScreenSize() override;

  // A surface as a picture (RGBA), and back; the caller frees the surface.
  static std::shared_ptr<Picture> FromSurface(SDL_Surface* surface);
  static SDL_Surface* ToSurface(const Picture& picture);

 private:
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
