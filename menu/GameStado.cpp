/*
 * When its scene starts, picks the colour that belongs to the saved mode and paints the camera's
 * background with it.
 */
#include "menu/GameStado.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Graphic.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"

void GameStado::Start() {
  engine::Camera* camera = backgroun ? backgroun->Get<engine::Camera>() : nullptr;
  if (!camera) return;
  const engine::Color* colour = nullptr;
  // The cases only choose a pointer, which leaves a single write to the camera below; the default
  // returns before it, so the pointer is set whenever it is dereferenced.
  switch (Prefs().GetInt(keys::Modo)) {
    case mode::Atrevido: colour = &miColorAtrevido; break;
    case mode::Divertido: colour = &miColorDivertido; break;
    case mode::Caliente: colour = &miColorCaliente; break;
    case mode::Sexuales: colour = &miColorSexual; break;
    case mode::Anadir: colour = &miColorAñadir; break;
    case mode::Suaves: colour = &miColorSuave; break;
    case mode::Picantes: colour = &miColorPicante; break;
    case mode::Locos: colour = &miColorLoco; break;
    case mode::Mix: colour = &miColorMix; break;
    default: return;
  }
  camera->backgroundColor = *colour;
}
