#include "engine/render/RasterCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/platform/Images.h"
#include "engine/sdl/DeclaredPicture.h"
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
  // Only a plain file of the game's own making: never through a link, never more than the picture can
  // take, and decoded only once its header says it is the size wanted.
  std::size_t most = static_cast<std::size_t>(w) * h * 4 + static_cast<std::size_t>(h) + (64u << 10);
  auto bytes = ReadFileCapped(path, most);
  if (!bytes) return nullptr;
  DeclaredPicture declared = Declared(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  if (declared.kind != DeclaredPicture::Kind::Png || declared.width != w || declared.height != h) return nullptr;
  std::shared_ptr<Picture> pic;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (SDL_Surface* cached = IMG_LoadPNG_RW(rw)) {
    if (cached->w == w && cached->h == h) pic = SdlImages::FromSurface(cached);
    SDL_FreeSurface(cached);
  }
  SDL_RWclose(rw);
  return pic;
}

void RasterCache::Write(const std::string& path, const Picture& picture) const {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  // Encoded in memory and committed whole, so that a full disk leaves no truncated picture behind.
  auto png = images_.EncodePng(picture);
  std::string problem;
  if (png && !WriteFileReplacing(path, {reinterpret_cast<const char*>(png->data()), png->size()}, &problem))
    Log::Warn("Drawn art could not be kept in " + path + ": " + problem);
}

}  // namespace engine
