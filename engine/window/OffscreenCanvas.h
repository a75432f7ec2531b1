#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Images;
class Painter;
class Scene;

// A software renderer drawing into a surface of the canvas's size: real pixels without a window, for
// the headless backend and the tests.
class OffscreenCanvas {
 public:
  OffscreenCanvas(Images& images, int width = 720, int height = 1280);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  Painter& GetPainter() { return *painter_; }
  SDL_Surface* Surface() const { return surface_; }
  // Draws what changed of the scene; false when nothing did.
  bool Render(Scene& scene);
  // Frames that changed pixels (what a window would have presented), since the canvas was made.
  std::uint64_t Presents() const { return presents_; }
  // Writes the last frame as a PNG file.
  bool SavePng(const char* path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::uint64_t presents_ = 0;
};

}  // namespace engine
