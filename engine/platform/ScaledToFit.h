#pragma once

#include <memory>

#include "engine/platform/Picture.h"

namespace engine {

// A picked photo made no larger than maxSide on its longer side (the same picture when it is not larger),
// each new pixel the alpha-weighted mean of the ones under it.
std::shared_ptr<Picture> ScaledToFit(std::shared_ptr<Picture> picture, int maxSide);

}  // namespace engine
