/*
 * Multipiler is added unscaled, so the speed follows the physics step rate.
 */
#include "bottle/SpriteGiro.h"

#include "engine/core/Object.h"

void SpriteGiro::FixedUpdate() { GetObject().transform.rotation += Multipiler; }
