/*
 * Sets the engine's frame rate target to 60 and switches an object on after a delay.
 */
#include "menu/delayActive.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

void delayActive::Start() {
  GetEngine().targetFrameRate = 60;
  Invoke(&delayActive::Activar, 1.5);
}

void delayActive::Activar() {
  if (delayObj) delayObj->SetActive(true);
}
