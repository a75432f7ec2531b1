#pragma once

#include <map>
#include <string>
#include <vector>

#include "bottle/DeckLibrary.h"
#include "bottle/FreshPrompts.h"
#include "engine/core/Behaviour.h"
#include "game-state/PlayerLimits.h"

namespace engine {
class Label;
}

class TextToSpeech;
class retotext;
class verdadtext;
class ObjGiro;

// The question bank: the truth and dare decks of the seven families in the eight languages and the
// players' own lists; it draws a truth or a dare for the mode and the device language, shows it and,
// with voice on, hands a sentence to the speech component.
class GetData : public engine::Behaviour {
 public:
  // The 112 fixed decks by name ("retosTraviesoIngle", "verdadesC"...); the scene fills them.
  std::map<std::string, std::vector<std::string>> decks;
  std::vector<std::string> addReto, addVerdad;
  engine::Label* Reto = nullptr;
  engine::Label* Verdad = nullptr;
  retotext* retotx = nullptr;
  verdadtext* verdadtx = nullptr;
  TextToSpeech* textSSpeech = nullptr;
  bool hablar = false;
  std::string namesJugador;
  int modoGame = 0;
  int randoMix = 0;
  // Each deck's tags, entry by entry, as the library read them; the scene fills them.
  std::map<std::string, std::vector<PromptTags>> tags;
  bool fresh = true;    // fresh prompts, read at start
  LimitsBook limits;    // the players' limits, read at start

  void Start() override;
  void GenerarRetos();
  void GeneradorVerdad();
  void SalirButton();
  // A new entry of the kind last drawn, never the one just shown when the deck has another; the truth
  // streak stays as it is. Answers whether a new entry was shown.
  bool Redraw(DeckKind kind);
  // The tags of the entry the last draw of that kind showed.
  PromptTags ShownTags(DeckKind kind) const;
  // The second player the last draw of that kind named for a [pair] entry: a roster name, or empty
  // when it was none or "someone".
  const std::string& Partner(DeckKind kind) const { return (kind == DeckKind::Dare ? shownDare_ : shownTruth_).partner; }
  // A forfeit for the player who did not do the last draw, from the list of its deck and within their
  // limits; empty for the own lists and when the deck has none that fits (the group picks then).
  std::string Forfeit();

  const std::vector<std::string>& Deck(Family family, DeckKind kind, GameLanguage language) const;
  void InstallDeck(const std::string& name, std::vector<std::string> entries) { decks[name] = std::move(entries); }

 private:
  struct Shown {
    std::string deck;
    int entry = -1;
    std::string partner;
  };
  // The text of a drawn entry as shown: a [pair] entry gets its second player.
  std::string Shows(Shown& shown, const std::string& text);
  std::vector<PlayerLimits> PartnerLimits() const;
  std::vector<std::string> roster_;  // named play: every name at the table
  mutable std::vector<PlayerLimits> partners_;  // the draw rule's partners, kept for the draw's length
  DeckListTable forfeits_;
  bool forfeitsRead_ = false;
  ObjGiro* Bottle() const;
  bool Draw(DeckKind kind, int avoid = -1);
  bool MixDraw(DeckKind kind, engine::Label* target, int avoid);
  void Speak(const std::string& tag, const std::string& text);
  DrawRule Rule(const std::string& deck, int lo, int hi, int avoid) const;
  Shown shownDare_, shownTruth_;
};
