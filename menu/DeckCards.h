#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

class FuncioButt;
class changeFon;

// The cards of the carousel, in the order they are shown: the nine decks, then the couples game; with the
// controls each card uses.
struct DeckCard {
  std::string id;             // art (decks/<id>.svg, backdrops/<id>.svg) and labels (deck.<id>)
  engine::Color colour;
  void (FuncioButt::*jugar)();  // the play operation that records this card's deck; null for the couples game
  std::string selectState;    // mode selection states played on opening and closing the card
  std::string cancelState;
  void (FuncioButt::*select)() = nullptr;  // the operation that plays selectState, where there is one
  void (FuncioButt::*cancel)() = nullptr;
  void (changeFon::*backdrop)() = nullptr;  // the backdrop operation, for the decks that have one

  std::string NameKey() const { return "deck." + id; }
  std::string TextKey() const { return "deck." + id + ".text"; }
  std::string ObjectName() const { return "Carta " + id; }
  // The couples game's card opens the couples lists instead of a deck.
  bool PlaysCouples() const { return jugar == nullptr; }
};

const std::vector<DeckCard>& DeckCards();
