/*
 * Draws scenes in software into a memory surface that can be saved as PNG. Surface, renderer and
 * painter each rest on the one before, so they are built in that order.
 */
#include "engine/window/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Painter.h"
#include "engine/ui/SceneRenderer.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas(Images& images, int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  painter_ = std::make_unique<Painter>(renderer_, images);
  painter_->SetKeepsPixels(true);
  painter_->SetTargetFormat(surface_->format->format);
}

OffscreenCanvas::~OffscreenCanvas() {
  // The painter goes first, since it was given the renderer, which in turn draws on the surface.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::Render(Scene& scene) {
  bool drawn = RenderScene(scene, *painter_, surface_->w, surface_->h);
  if (drawn) {
    // SDL batches draw calls, so the pixels are sure to be in the surface only after this flush.
    SDL_RenderFlush(renderer_);
    ++presents_;
  }
  return drawn;
}

bool OffscreenCanvas::SavePng(const char* path) const { return IMG_SavePNG(surface_, path) == 0; }

}  // namespace engine
