/*
 * Converts float colours to SDL's 8-bit channels, clamping first and rounding: 0.5 becomes 128.
 */
#pragma once

#include <SDL.h>

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

inline SDL_Color ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace engine
