#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/platform/Picture.h"

namespace engine {
class Animation;
class AudioSource;
class Graphic;
class Label;
class Object;
class RawImage;
}  // namespace engine

class DataPlayer;
class FbuttonGame;
class GetData;
class GetbotteP;
class TextToSpeech;
class RoundLimit;

// The bottle on "Botella Principal 2": a tap on the spin button or a shake spins it for 20 game seconds;
// at the stop a player is drawn (never the same twice in a row from three players on) and, in named
// play, the bottle points at that seat. Then the turn: the choice panel with its countdown, the truth or
// dare drawn from the question bank, the group's judgement and the points, the round counter.
class ObjGiro : public engine::Behaviour {
 public:
  static constexpr int kLayouts = 16;  // indexed by player count, 2 to 15

  // Spin and selection
  bool Ongiro = false;
  double spinSeconds = 20;    // game seconds from the start of a spin to its stop
  double choiceSeconds = 15;  // from the stop to the choice panel, in named play
  float AceleraBott = 5.5f;
  std::array<std::vector<engine::Object*>, kLayouts> target;  // target[N]: the seats of layout N
  std::array<bool, 17> generaltarget{};
  int targetgetdata = 0;
  int positionPlayer = 0;
  int oldpost = 0;
  // Fair turns (on unless "turnosAzar" is 1): the bottle stops only on the players with the fewest turns
  // so far; `turnos` counts each seat's turns.
  bool turnosJustos = true;
  std::vector<int> turnos;
  std::string showplayerName;
  engine::Vec2 dir{0, 0};
  int stadoplayers = 0;
  bool suichtplayers = false;
  bool agitar = true;
  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPasssKernelWidThSeccon = 1.0f;
  float shakeDetectionThreshold = 2.0f;
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue;
  bool vivrateSet = false;
  bool VibrationStad = false;
  engine::Label* playerName = nullptr;
  engine::Label* playerNameReto = nullptr;
  engine::Label* playerNameVerda = nullptr;
  engine::RawImage* selectImagePlayer = nullptr;
  engine::Object* backTxtName = nullptr;
  engine::Object* playersImage = nullptr;
  engine::Graphic* panelVoR = nullptr;
  engine::Object* textGiro = nullptr;
  engine::Object* girarButton = nullptr;
  engine::AudioSource* Fuente = nullptr;
  std::array<std::vector<engine::Animation*>, kLayouts> grupNameAni;  // grupNameAni[N][seat]

  // Turn
  engine::Object* MessgEmerg = nullptr;
  engine::Object* buttonverda = nullptr;
  engine::Object* panelVerd = nullptr;
  engine::Object* panelRet = nullptr;
  engine::Object* ObjRegreTex = nullptr;
  engine::Label* RegreCount = nullptr;
  engine::Animation* RegreAni = nullptr;
  int Acumula = 10;
  float segund = 0;
  float MaxNum = 6.0f;
  bool SiwchRegre = false;
  engine::AudioSource* OutSound = nullptr;
  int countchoseverda = 0;
  int RondasCount = 0;
  engine::Label* Contador = nullptr;
  engine::Animation* TextRoun = nullptr;
  std::vector<engine::Object*> emojiParticule;
  engine::Label* uiMas = nullptr;
  engine::Label* uiMenos = nullptr;
  engine::Animation* aniUiMas = nullptr;
  engine::Animation* aniUiMenos = nullptr;
  engine::Object* maspoi = nullptr;
  engine::Object* menospoint = nullptr;
  engine::Object* losePanel = nullptr;
  engine::Label* loseText = nullptr;
  engine::Label* loseHeading = nullptr;
  engine::Label* loseForfeit = nullptr;
  TextToSpeech* hablardecicion = nullptr;
  bool habla = false;
  FbuttonGame* funcioButt = nullptr;
  ::GetData* GetData = nullptr;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Spin and selection
  void Reinten();
  void ConteoRegreMessg();
  void RandonPlayer();
  // Turn
  void DelayPruebas();
  void RandonPrueva();
  void PressButtonVoR();
  void RandonParticula();
  void VerdaCumplido();
  void VerdNoCumplido();
  void RetoCumplido();
  void RetoNoCumplido();
  void WinVerdad();
  void WinReto();
  void LoseVerdad();
  void LoseReto();
  void ActivarAgitar();
  void ShowRondas();

  // The layout in use: the first set flag among 2 to 15, or 0.
  int Layout() const;
  DataPlayer* ChosenSeat() const;

 private:
  void Pulse();
  void AimAndLabels();
  void Countdown();
  void DetectShake();
  void Judge(int points, bool done);
  void ShowLoseCard();
  static void PlaySoundOf(engine::Object* holder);
  GetbotteP* Seating() const;
  RoundLimit* Rounds() const;
};
