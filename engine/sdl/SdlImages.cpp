/*
 * Turns PNG, JPEG and SVG bytes into pictures, pictures into PNG or JPEG bytes, and the renderer's
 * pixels into a picture. Decoding checks what the bytes declare before a decoder sees them, then
 * copies the resulting surface through FromSurface. Encoding goes the other way, through ToSurface
 * and a Sink that fills a byte vector. A failed decode gives null and a failed encode an empty
 * optional. Only the screen functions use the stored renderer.
 */
#include "engine/sdl/SdlImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/sdl/DeclaredPicture.h"

namespace engine {

namespace {

// No screen shows art larger than this on a side.
constexpr int kLargestDrawing = 8192;

// An SDL_RWops that appends to a byte vector, for encoding into memory.
struct Sink {
  // The stream refers to the caller's vector through data1, so the vector must outlive it. data2
  // holds the write position itself, an integer cast to a pointer, and starts at zero.
  static SDL_RWops* Open(Bytes& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->hidden.unknown.data2 = nullptr;
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(Out(c).size()); };
    // Seeking beyond the end is allowed and does not grow the vector; the next write does, and
    // resize fills the gap with zeros.
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
      Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Pos(c) : static_cast<Sint64>(Out(c).size());
      Sint64 pos = base + offset;
      if (pos < 0) return -1;
      c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(pos));
      return pos;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* ptr, size_t size, size_t num) -> size_t {
      Bytes& o = Out(c);
      std::size_t pos = static_cast<std::size_t>(Pos(c)), n = size * num;
      // Grows only by what is missing: with 10 bytes held and the position at 8, writing 4 bytes
      // makes the size 12 and overwrites the last two.
      if (o.size() < pos + n) o.resize(pos + n);
      std::memcpy(o.data() + pos, ptr, n);
      c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::intptr_t>(pos + n));
      // SDL expects the count of objects written, not of bytes.
      return num;
    };
    // Frees the stream alone; the bytes stay with the caller.
    rw->close = [](SDL_RWops* c) -> int {
      SDL_FreeRW(c);
      return 0;
    };
    return rw;
  }
  static Bytes& Out(SDL_RWops* c) { return *static_cast<Bytes*>(c->hidden.unknown.data1); }
  static Sint64 Pos(SDL_RWops* c) { return static_cast<Sint64>(reinterpret_cast<std::intptr_t>(c->hidden.unknown.data2)); }
};

}  // namespace

std::shared_ptr<Picture> SdlImages::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  // Whatever layout the decoder produced, this makes a new surface of four bytes per pixel in R,
  // G, B, A order. That copy is freed below, while the one passed in stays the caller's.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  auto pic = std::make_shared<Picture>();
  pic->width = rgba->w;
  pic->height = rgba->h;
  pic->format = Picture::Format::RGBA32;
  pic->pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  // Copied row by row because a surface's pitch may include padding, while the picture's rows are
  // packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pic->pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return pic;
}

SDL_Surface* SdlImages::ToSurface(const Picture& p) {
  Uint32 format = p.format == Picture::Format::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, p.BytesPerPixel() * 8, format);
  if (!s) return nullptr;
  // The two pitches can differ: an RGB24 row 3 pixels wide has 9 bytes of colour, but SDL may pad
  // it to 12.
  for (int y = 0; y < p.height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                p.pixels.data() + static_cast<std::size_t>(y) * p.Pitch(), static_cast<std::size_t>(p.Pitch()));
  return s;
}

std::shared_ptr<Picture> SdlImages::Decode(const Bytes& bytes, int maxSide) {
  if (bytes.empty()) {
    Log::Warn("An empty picture was refused");
    return nullptr;
  }
  // SDL_RWFromConstMem takes the length as an int, so a longer buffer must be turned away before
  // the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Warn("A picture of " + std::to_string(bytes.size()) + " bytes was refused as too large");
    return nullptr;
  }
  DeclaredPicture declared = Declared(bytes.data(), bytes.size());
  if (declared.kind == DeclaredPicture::Kind::Unknown) {
    Log::Warn("A picture of an unknown kind was refused");
    return nullptr;
  }
  if (!declared.Sized()) {
    Log::Warn("A picture that declares no usable size was refused");
    return nullptr;
  }
  // Judged by the declared size, so that no memory is spent on the pixels of an oversized picture.
  // A side of exactly maxSide passes.
  if (declared.width > maxSide || declared.height > maxSide) {
    Log::Warn("A picture declaring " + std::to_string(declared.width) + " x " + std::to_string(declared.height) +
              " pixels was refused before decoding, as too large");
    return nullptr;
  }
  // A small drawing can still hold a great many shapes, so the size limit alone does not bound the
  // work.
  if (declared.kind == DeclaredPicture::Kind::Svg && !SvgWithinCost(bytes.data(), bytes.size())) {
    Log::Warn("A drawing of " + std::to_string(bytes.size()) + " bytes was refused before decoding, as too costly");
    return nullptr;
  }
  // Each kind goes to its own decoder only: SDL_image's general loader would take any format it knows.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = nullptr;
  switch (declared.kind) {
    case DeclaredPicture::Kind::Png: s = IMG_LoadPNG_RW(rw); break;
    case DeclaredPicture::Kind::Jpeg: s = IMG_LoadJPG_RW(rw); break;
    // Drawn at the size it declares, whatever its shapes say, so the surface is never larger.
    case DeclaredPicture::Kind::Svg: s = IMG_LoadSizedSVG_RW(rw, declared.width, declared.height); break;
    case DeclaredPicture::Kind::Unknown: break;
  }
  // The stream is closed here whether or not decoding succeeded, since the loaders leave it open.
  // The bytes it read from are untouched.
  SDL_RWclose(rw);
  if (!s) {
    Log::Warn(std::string("A picture could not be decoded: ") + IMG_GetError());
    return nullptr;
  }
  // The decoder works out the size for itself, so the limit is applied again to the surface it
  // really made.
  if (s->w > maxSide || s->h > maxSide) {
    Log::Warn("A picture of " + std::to_string(s->w) + " x " + std::to_string(s->h) + " pixels was refused as too large");
    SDL_FreeSurface(s);
    return nullptr;
  }
  auto pic = FromSurface(s);
  SDL_FreeSurface(s);
  return pic;
}

// If either side is zero or negative, both are replaced by the declared size: asking for 200 x 0
// of a 64 x 64 drawing gives 64 x 64.
std::shared_ptr<Picture> SdlImages::DecodeSvg(const Bytes& bytes, int width, int height) {
  if (width <= 0 || height <= 0) {
    // Its own size: only one it declares, and within what any screen shows.
    DeclaredPicture declared = Declared(bytes.data(), bytes.size());
    if (declared.kind != DeclaredPicture::Kind::Svg || !declared.Sized() || declared.width > kLargestDrawing ||
        declared.height > kLargestDrawing) {
      Log::Warn("A drawing without a usable size of its own was refused");
      return nullptr;
    }
    width = declared.width;
    height = declared.height;
  }
  // Sizes given by the caller meet the same limit as declared ones, and the byte count must fit
  // the int cast below.
  if (width > kLargestDrawing || height > kLargestDrawing ||
      bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Warn("A drawing of " + std::to_string(width) + " x " + std::to_string(height) + " was refused as too large");
    return nullptr;
  }
  if (!SvgWithinCost(bytes.data(), bytes.size())) {
    Log::Warn("A drawing of " + std::to_string(bytes.size()) + " bytes was refused before decoding, as too costly");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (!s) {
    Log::Warn(std::string("A drawing could not be read: ") + IMG_GetError());
    return nullptr;
  }
  auto pic = FromSurface(s);
  SDL_FreeSurface(s);
  return pic;
}

std::optional<Bytes> SdlImages::EncodePng(const Picture& picture) {
  SDL_Surface* s = ToSurface(picture);
  if (!s) return std::nullopt;
  Bytes out;
  // The 1 makes the encoder close the stream, so the Sink is already freed when the result is
  // checked.
  int rc = IMG_SavePNG_RW(s, Sink::Open(out), 1);
  SDL_FreeSurface(s);
  if (rc != 0) return std::nullopt;
  return out;
}

std::optional<Bytes> SdlImages::EncodeJpeg(const Picture& picture, int quality) {
  SDL_Surface* s = ToSurface(picture);
  if (!s) return std::nullopt;
  Bytes out;
  int rc = IMG_SaveJPG_RW(s, Sink::Open(out), 1, quality);
  SDL_FreeSurface(s);
  if (rc != 0) return std::nullopt;
  return out;
}

// Without a renderer the size is 0 x 0.
PixelRect SdlImages::ScreenSize() {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {0, 0, w, h};
}

// The rectangle's y counts upwards from the bottom of the screen. The picture always has the
// rectangle's full size; null comes back only for a missing renderer or an empty rectangle.
std::shared_ptr<Picture> SdlImages::ReadScreen(const PixelRect& rect) {
  PixelRect screen = ScreenSize();
  if (!renderer_ || rect.w <= 0 || rect.h <= 0) return nullptr;
  auto pic = std::make_shared<Picture>();
  pic->width = rect.w;
  pic->height = rect.h;
  pic->format = Picture::Format::RGB24;
  pic->pixels.assign(static_cast<std::size_t>(rect.w) * rect.h * 3, 0);
  // Only the part of the rectangle that lies on the screen is read; the rest stays black.
  int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
  int x1 = std::min(rect.x + rect.w, screen.w), y1 = std::min(rect.y + rect.h, screen.h);
  if (x1 <= x0 || y1 <= y0) return pic;
  // On a screen 100 high, a rectangle with y 10 and height 20 has y1 = 30, so SDL reads from row
  // 70.
  SDL_Rect r{x0, screen.h - y1, x1 - x0, y1 - y0};  // SDL counts rows from the top
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(r.w) * r.h * 3);
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGB24, rows.data(), r.w * 3) != 0) {
    Log::Warn(std::string("The screen could not be read: ") + SDL_GetError());
    return pic;
  }
  for (int row = 0; row < r.h; ++row) {
    // Comes to the number of rows cut off above the screen, plus row. With a screen 100 high, y 90
    // and height 20, y1 is 100 and the first row read lands on picture row 10.
    int picRow = (screen.h - y1 - (screen.h - rect.y - rect.h)) + row;  // picture rows run from the top too
    std::memcpy(pic->pixels.data() + (static_cast<std::size_t>(picRow) * rect.w + (x0 - rect.x)) * 3,
                rows.data() + static_cast<std::size_t>(row) * r.w * 3, static_cast<std::size_t>(r.w) * 3);
  }
  return pic;
}

}  // namespace engine
