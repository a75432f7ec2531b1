/*
 * Puts a random number into its label, at the start and on request.
 */
#include "bottle/DrinkCode.h"

#include "engine/ui/Label.h"

void DrinkCode::Start() {
  if (numero) numero->text.clear();
  RandonNumDrink();
}

void DrinkCode::RandonNumDrink() {
  // The upper bound is left out, so 5 is the highest.
  if (numero) numero->text = std::to_string(Rand().Range(1, 6));
}
