#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "game-state/GameLanguage.h"
#include "game-ui/LabelTable.h"

namespace engine {
class Label;
}

// A label that carries its text in the eight languages and shows the one of the device's language when
// its scene starts (English for any other language). An empty text stays empty.
class TraductorMult : public engine::Behaviour {
 public:
  std::string Españols, Ingless, Portugues, Frances, Italiano, Indonesio, Ruso, Aleman;
  engine::Label* TextGeneral = nullptr;

  // The eight texts of a label key, in the table's order of languages.
  void SetTexts(const LabelTable::Texts& t);
  // The same eight, for what must hold in every language (a fit, a size).
  std::array<const std::string*, 8> Texts() const {
    return {&Españols, &Ingless, &Portugues, &Frances, &Italiano, &Indonesio, &Ruso, &Aleman};
  }
  void Start() override;
};

// Puts the texts of a label key from the label table on a label.
TraductorMult& Translate(engine::Label& label, const std::string& key);
// The text a key shows in the device's current language, for texts built at run time.
std::string Translated(engine::Behaviour& asker, const std::string& key);

// The plural form a count takes in a language: "one", "few" or "other" (Russian's "many" is "other").
const char* PluralForm(GameLanguage language, int n);
// A counted phrase: the label `key` + "." + PluralForm with "{n}" replaced by the count ("3 dares").
std::string Counted(GameLanguage language, const std::string& key, int n);
