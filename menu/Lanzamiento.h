#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class ParticleEffect;
struct Sprite;
}  // namespace engine

class SoundClick;

// The "get ready" screen shown while the chosen deck is being opened: it covers the menu, so that nothing
// else can be started meanwhile, and shows the deck's picture over a spinning bottle.
class Lanzamiento : public engine::Behaviour {
 public:
  engine::Image* fondo = nullptr;
  engine::Image* medalla = nullptr;
  engine::ParticleEffect* confeti = nullptr;
  SoundClick* sonido = nullptr;

  // Shows the screen with a deck's picture and backdrop; with `playState` it also plays its "Preparando"
  // state (quick play plays it through the animator's "SelectMod" parameter instead).
  void Mostrar(const std::shared_ptr<engine::Sprite>& deckArt, const std::shared_ptr<engine::Sprite>& backdrop,
               bool playState);
};
