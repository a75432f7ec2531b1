/*
 * Swaps the rating picture's sprite for the one that matches the chosen star count.
 */
#include "services/DinamiRate.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

void DinamiRate::Start() { image_ = GetObject().Get<engine::Image>(); }

void DinamiRate::Mostrar(int stars) {
  // Nothing changes before Start has found the Image, or for a count outside the list; 3 stars use
  // index 2.
  if (!image_ || stars < 1 || stars > static_cast<int>(changeImages.size())) return;
  image_->sprite = changeImages[stars - 1];
}
