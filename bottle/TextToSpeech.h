#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

// The game's voice: it takes the sentences the game would say aloud and speaks them in Spanish, English
// or Portuguese. It never makes its caller wait.
class TextToSpeech : public engine::Behaviour {
 public:
  engine::AudioSource* audioSource = nullptr;
  std::string vozEspa = "es";
  std::string vozEngl = "en";
  std::string vozPortug = "pt";
  std::string setVozId;  // empty: this language has no voice

  void Start() override;
  void MakeCharacterSpeak(const std::string& text);
  // Says the last sentence again.
  void RepetirHabla();

  const std::string& LastSentence() const { return last_; }

 private:
  std::string last_;
};
