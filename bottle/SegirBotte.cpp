/*
 * Start stores the world offset that LateUpdate adds back; without Botella both do nothing.
 */
#include "bottle/SegirBotte.h"

#include "engine/core/Object.h"

void SegirBotte::Start() {
  if (Botella) offset = GetObject().WorldPosition() - Botella->WorldPosition();
}

void SegirBotte::LateUpdate() {
  if (Botella) GetObject().SetWorldPosition(Botella->WorldPosition() + offset);
}
