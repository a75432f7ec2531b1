/*
 * Moves text through SDL's clipboard; a failed write is logged.
 */
#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warn(std::string("The clipboard cannot take the text: ") + SDL_GetError());
  return false;
}

std::string SdlClipboard::GetText() {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // The text SDL returned is the caller's to free, once copied.
  SDL_free(text);
  return out;
}

}  // namespace engine
