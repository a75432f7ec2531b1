/*
 * Starts SDL and its font and image libraries together, and shuts them down in reverse order.
 */
#include "engine/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

SdlRuntime::SdlRuntime() {
  // Without this, SDL would also report each touch as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(0) != 0) Log::Error(std::string("SDL cannot start: ") + SDL_GetError());
  if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  int want = IMG_INIT_PNG | IMG_INIT_JPG;
  if ((IMG_Init(want) & want) != want) Log::Warn(std::string("SDL_image lacks a format: ") + IMG_GetError());
}

SdlRuntime::~SdlRuntime() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace engine
