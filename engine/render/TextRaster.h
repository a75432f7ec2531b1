#pragma once

#include "engine/render/TextLayout.h"

struct SDL_Surface;

namespace engine {

class Fonts;

// Laid-out lines drawn into a new RGBA surface with their shadow and outline, at `scale` pixels per canvas
// unit; null when there is nothing to draw. The caller frees the surface.
SDL_Surface* RasterText(Fonts& fonts, const TextLines& lines, const TextStyle& style, float scale);

}  // namespace engine
