#include "engine/render/RasterCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/platform/Images.h"
#include "engine/sdl/SdlImages.h"

namespace engine {

namespace {
constexpr int kCachedRasterArea = 32 * 32;
}

std::shared_ptr<Picture> RasterCache::Raster(const Bytes& svg, int w, int h) {
  if (dir_.empty() || w * h < kCachedRasterArea) return images_.DecodeSvg(svg, w, h);
  std::string path = PathFor(svg, w, h);
  if (auto pic = Read(path, w, h)) return pic;
  auto pic = images_.DecodeSvg(svg, w, h);
  if (pic) Write(path, *pic);
  return pic;
}

std::string RasterCache::PathFor(const Bytes& svg, int w, int h) const {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::uint8_t byte : svg) hash = (hash ^ byte) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "/%016llx-%dx%d.png", static_cast<unsigned long long>(hash), w, h);
  return dir_ + name;
}

std::shared_ptr<Picture> RasterCache::Read(const std::string& path, int w, int h) const {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  std::shared_ptr<Picture> pic;
  if (SDL_Surface* cached = IMG_LoadPNG_RW(file)) {
    if (cached->w == w && cached->h == h) pic = SdlImages::FromSurface(cached);
    SDL_FreeSurface(cached);
  }
  SDL_RWclose(file);
  return pic;
}

void RasterCache::Write(const std::string& path, const Picture& picture) const {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (SDL_Surface* s = SdlImages::ToSurface(picture)) {
    std::string part = path + ".part";
    if (IMG_SavePNG(s, part.c_str()) == 0) std::filesystem::rename(part, path, ec);
    SDL_FreeSurface(s);
  }
}

}  // namespace engine
