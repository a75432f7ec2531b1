#pragma once

#include <string>

#include "engine/platform/Images.h"

namespace engine {
class Object;
struct Platform;
}  // namespace engine

// The screen pixels under an object's rectangle: from its bottom-left corner, as wide and as high as the
// whole parts of its corners' screen coordinates are apart (corners at x 10.7 and 300.2 make 290 pixels).
engine::PixelRect ScreenRectOf(const engine::Object& object, const engine::PixelRect& screen);

// Reads a rectangle of the frame just drawn into a 24-bit picture, writes it as PNG to the screenshot
// file of the data folder (replacing the last one) and logs where. The file's path, or empty when it
// could not be made. Call it at the end of a frame.
std::string WriteScreenshot(engine::Platform& platform, const engine::PixelRect& rect);
