/*
 * Shows a rating by covering and uncovering five stars; starting covers them all.
 */
#include "services/TouchRate.h"

#include "engine/core/Object.h"

void TouchRate::Start() { Elegir(0); }

void TouchRate::Elegir(int stars) {
  engine::Object* covers[] = {Star1, Star2, Star3, Star4, Star5};
  for (int i = 0; i < 5; ++i)
    if (covers[i]) covers[i]->SetActive(i >= stars);
}
