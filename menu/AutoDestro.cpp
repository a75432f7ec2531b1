/*
 * Leaves the removal of the owning object to the engine's Destroy.
 */
#include "menu/AutoDestro.h"

#include "engine/core/Object.h"

void AutoDestro::Destruir() { GetObject().Destroy(); }
