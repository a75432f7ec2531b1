#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Audio.h"

namespace engine {
class Animation;
class AudioSource;
class Button;
class Label;
class Object;
}  // namespace engine

class TextToSpeech;

// The couples round of scene 3: the men's names flash by until one stays, then the women's, and the pair
// takes a truth or a dare from the decks of the couples level in the device's language. The round
// counter only counts up.
class Game2 : public engine::Behaviour {
 public:
  // Names and counters, read when the scene starts.
  std::vector<std::string> lastH, lastM;
  int xpresfH = 0, xpresfM = 0;
  int incre = 0;              // the cycle's cursor, one for both lists
  double timeToShot = 2;      // game time of the cycle's next name
  float shotBetw = 1;         // game seconds each name stays
  bool starH = false, starM = false;
  int RondaCount = 0;
  int GetModPareja = 0;

  engine::Label* Hombre = nullptr;
  engine::Label* Mujer = nullptr;
  engine::Label* Reto = nullptr;
  engine::Label* Verdad = nullptr;
  engine::Label* Ronda = nullptr;
  engine::Button* Inibutton = nullptr;
  engine::Object* VoRPanel = nullptr;
  engine::Animation* NullMenAni = nullptr;
  engine::Animation* NullWomanAni = nullptr;
  engine::Animation* MenNameAni = nullptr;
  engine::Animation* womanNameAni = nullptr;
  engine::Object* AniHombreNull = nullptr;
  engine::Object* AniMujerNull = nullptr;
  engine::AudioSource* outsound = nullptr;
  engine::AudioSource* outsound2 = nullptr;
  std::shared_ptr<engine::AudioClip> sonidoChangeName, sonidoFinal;

  // The 32 decks by name ("retosD", "verdadesIngleS"…), set by the scene; a level other than 0 and 1
  // or a language outside the eight draws nothing.
  std::map<std::string, std::vector<std::string>> decks;
  // Says the drawn sentence when the voice is on.
  TextToSpeech* textSSpeech = nullptr;

  static constexpr float kDrawMin = 15, kDrawMax = 20;  // game seconds of each name's draw
  static constexpr double kPickDelay = 0.5;

  void Start() override;
  void Update() override;

  void IniciarH();
  void IniciarHombre();
  void GenerarHOMBRES();
  void IniciarMujer();
  void GeneradorMUJERES();
  void GENERARverdad();
  void GENERARretos();
  void SalirButton();

 private:
  void Generar(bool truth);
  void Cycle(const std::vector<std::string>& names, engine::Label* label);
  bool hablar_ = false;
};
