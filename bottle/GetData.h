#pragma once

#include <map>
#include <string>
#include <vector>

#include "bottle/DeckLibrary.h"
#include "engine/core/Behaviour.h"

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

  void Start() override;
  void GenerarRetos();
  void GeneradorVerdad();
  void SalirButton();

  const std::vector<std::string>& Deck(Family family, DeckKind kind, GameLanguage language) const;
  void InstallDeck(const std::string& name, std::vector<std::string> entries) { decks[name] = std::move(entries); }

 private:
  ObjGiro* Bottle() const;
  void Draw(DeckKind kind);
  void MixDraw(DeckKind kind, engine::Label* target);
  void Speak(const std::string& tag, const std::string& text);
};
