/*
 * Steps an icon through its sprites on a repeating timer.
 */
#include "menu/Gift.h"

#include "engine/core/Object.h"
#include "engine/ui/AmbientHold.h"
#include "engine/ui/Image.h"

void Gift::Start() {
  image_ = GetObject().Get<engine::Image>();
  InvokeRepeating(&Gift::Cambiar, 3, 2);
}

void Gift::Cambiar() {
  if (engine::AmbientHeld(GetObject())) return;  // behind an open modal's veil
  if (tempI < static_cast<int>(changeImage.size())) {
    if (image_) image_->sprite = changeImage[tempI];
    ++tempI;
  } else {
    // This tick only rewinds, so three pictures take four ticks, or 8 seconds, a round.
    tempI = 0;
  }
}
