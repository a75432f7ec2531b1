/*
 * Start picks the voice id once from the device's language; later calls pass sentences to the
 * platform's speech service, if present.
 */
#include "bottle/TextToSpeech.h"

#include "engine/platform/Platform.h"
#include "game-state/GameLanguage.h"

void TextToSpeech::Start() {
  switch (CurrentLanguage(*GetPlatform().device)) {
    case GameLanguage::Spanish: setVozId = vozEspa; break;
    case GameLanguage::Portuguese: setVozId = vozPortug; break;
    case GameLanguage::English: setVozId = vozEngl; break;
    default: setVozId.clear(); break;
  }
}

void TextToSpeech::MakeCharacterSpeak(const std::string& text) {
  // Stored first, so LastSentence is right even without a speech service.
  last_ = text;
  if (GetPlatform().speech) GetPlatform().speech->Speak(text, setVozId);
}

void TextToSpeech::RepetirHabla() {
  if (GetPlatform().speech) GetPlatform().speech->Replay();
}
