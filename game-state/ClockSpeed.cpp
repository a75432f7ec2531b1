/*
 * Reapplies the game's speed on each update, so code that resets the scale to 1 gets 4 from the
 * next update on.
 */
#include "game-state/ClockSpeed.h"

#include "engine/core/GameClock.h"

void ClockSpeed::Update() {
  if (Clock().timeScale == 1.0f) Clock().timeScale = kGameSpeed;
}
