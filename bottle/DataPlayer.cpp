/*
 * Copies a seat's name and points into whichever labels are set.
 */
#include "bottle/DataPlayer.h"

#include "engine/ui/Label.h"

void DataPlayer::AplicarValores() {
  if (uitext) uitext->text = playerName;
}

void DataPlayer::Aplipuntos() {
  if (uiPuntos) uiPuntos->text = std::to_string(puntos);
}
