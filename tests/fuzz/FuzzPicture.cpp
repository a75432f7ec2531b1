// The front door of the photo decoder: any bytes are refused or give a picture no larger than asked for.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/sdl/SdlImages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetConsole(false);
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // SDL keeps its error text in a buffer it allocates once, on the first error; made now, it is not
  // taken for a leak of whichever input happens to fail first.
  SDL_SetError("start");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Photos are refused past 2048 on a side; a small limit keeps each run cheap.
  constexpr int kMaxSide = 512;
  static engine::SdlImages images;
  auto picture = images.Decode(engine::Bytes(data, data + size), kMaxSide);
  if (picture && (picture->width <= 0 || picture->height <= 0 || picture->width > kMaxSide ||
                  picture->height > kMaxSide ||
                  picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height * 4))
    std::abort();
  engine::Log::Clear();
  return 0;
}
