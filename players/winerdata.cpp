/*
 * Fills one standings row from its fields, skipping missing widgets; Start shows the points, while
 * the name and mark wait for their calls.
 */
#include "players/winerdata.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"

void winerdata::Winer() {
  if (emojiWin) emojiWin->SetActive(true);
  if (emojiLose) emojiLose->SetActive(false);
}

void winerdata::Loser() {
  if (emojiWin) emojiWin->SetActive(false);
  if (emojiLose) emojiLose->SetActive(true);
}

void winerdata::Aplipuntos() {
  if (uiPuntos) uiPuntos->text = std::to_string(puntos);
}

void winerdata::AplicarValores() {
  if (uitext) uitext->text = playerName;
}
