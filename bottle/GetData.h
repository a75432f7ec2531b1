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

  const std::vector<std::string>& Deck(Family family, DeckKind kind, GameLanguage language) const;
  void InstallDeck(const std::string& name, std::vector<std::string> entries) { decks[name] = std::move(entries); }

 private:
  struct Shown {
    std::string deck;
    int entry = -1;
  };
  ObjGiro* Bottle() const;
  bool Draw(DeckKind kind, int avoid = -1);
  bool MixDraw(DeckKind kind, engine::Label* target, int avoid);
  void Speak(const std::string& tag, const std::string& text);
  DrawRule Rule(const std::string& deck, int lo, int hi, int avoid) const;
  Shown shownDare_, shownTruth_;
};
