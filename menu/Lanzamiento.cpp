/*
 * Dresses the screen for one deck, shows it and starts its effects; a null picture leaves the one
 * already there.
 */
#include "menu/Lanzamiento.h"

#include "game-ui/SoundClick.h"
#include "engine/core/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"

void Lanzamiento::Mostrar(const std::shared_ptr<engine::Sprite>& deckArt,
                          const std::shared_ptr<engine::Sprite>& backdrop, bool playState) {
  if (medalla && deckArt) medalla->sprite = deckArt;
  if (fondo && backdrop) fondo->sprite = backdrop;
  // The object is made active before its animator, confetti and sound are started.
  GetObject().SetActive(true);
  if (playState)
    if (auto* animator = GetObject().Get<engine::Animator>()) animator->Play("Preparando");
  if (confeti) confeti->Play();
  if (sonido) sonido->Reproducir();
}
