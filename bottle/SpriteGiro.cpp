#include "bottle/SpriteGiro.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void SpriteGiro::FixedUpdate() {
  // A decoration: it stands still for players who asked for less motion.
  if (GetEngine().reduceMotion) return;
  GetObject().transform.rotation += Multipiler;
}
