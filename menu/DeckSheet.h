#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Image;
class Object;
class Panel;
class ParticleEffect;
struct Sprite;
}  // namespace engine

class FuncioButt;
class Lanzamiento;
class changeFon;

// The sheet of one deck, opened from its card in the carousel: the deck's picture, name and description,
// and the two ways to play it, with names or without. It works the mode selection's operations of the
// menu controller; it has no state of its own beyond the card it shows.
class DeckSheet : public engine::Behaviour {
 public:
  FuncioButt* menu = nullptr;
  changeFon* fondo = nullptr;
  Lanzamiento* lanzamiento = nullptr;
  engine::Image* picture = nullptr;            // "PanelesModo"
  engine::Panel* header = nullptr;             // the coloured band behind the picture
  engine::ParticleEffect* sparkles = nullptr;  // for the decks without particles of their own
  std::vector<engine::Object*> texts;          // the name and description of each card
  std::vector<std::shared_ptr<engine::Sprite>> art, backdrops;
  engine::Object* ownButton = nullptr;         // writing the players' own deck, where that panel exists
  std::vector<engine::Object*> deckChoices;    // with names, without names
  std::vector<engine::Object*> coupleChoices;  // the couples game's two levels
  int current = -1;

  static constexpr float kCloseSeconds = 0.8f;  // game seconds of the closing states

  void Open(int card);
  void Close();
  void Play(bool withNames);
  void WriteOwn();
  // The couples card: the couples lists open, set to play at this level.
  void PlayCouples(int level);

 private:
  void Hide();
};
