#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {
class Object;
}

class SoundClick;

// The decks for adults: Caliente, Sexuales, Picantes, and the Mix, which deals from them too.
bool ForAdults(int modeCode);
bool ForAdults(std::string_view deckId);  // a carousel card's id ("caliente"...)

// The question the first opening of a deck for adults asks: is everyone here 18 or older? "Yes" is
// remembered ("mayores") and opens the deck; "take me back" closes the question and opens nothing, so
// it is asked again next time.
class AdultsOnly : public engine::Behaviour {
 public:
  engine::Object* panel = nullptr;

  // Opens the deck at once when it needs no question or the question was answered; asks otherwise.
  void Then(bool forAdults, std::function<void()> open);
  void Yes();
  void Back();
  bool Answered();

 private:
  std::function<void()> pending_;
};

// The question as a modal panel "Panel Mayores" under `parent`, hidden; its behaviour is on the panel.
AdultsOnly& BuildAdultsOnlyPanel(engine::Object& parent, SoundClick* click);
