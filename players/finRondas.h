#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bottle/RoundLimit.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class Object;
class ParticleEffect;
}  // namespace engine

class TextToSpeech;
class finRinstante;

// The end of a bottle game: after every judgement it checks the round limit; at the end nameless play
// shows a plain panel, named play ranks the players, shows the standings with the winner and a prize,
// plays the winner particles, vibrates and, with voice on, announces the winner.
class finRondas : public engine::Behaviour, public RoundLimit {
 public:
  int numeroPlayer = 0;
  int finrondas = 0;
  bool habla = false;
  std::vector<std::int32_t> puntosOrd;
  finRinstante* creador = nullptr;
  engine::Object* panelFinrondasCon = nullptr;
  engine::Object* panelFinrondasSin = nullptr;
  engine::ParticleEffect* winerParticule = nullptr;
  engine::Object* masVerdad = nullptr;
  engine::Object* menosVerdad = nullptr;
  engine::Object* masReto = nullptr;
  engine::Object* menosReto = nullptr;
  std::string winnerName;            // as shown: "Ana", or "Ana & Luis" for a shared first place
  std::vector<std::string> winners;  // each who shares the first place
  std::string argumentoWin;
  engine::Label* tituloWiner = nullptr;
  TextToSpeech* hablardecicion = nullptr;

  void Awake() override;
  int Limit() const override { return finrondas; }
  void ComprobarFinRondas() override;
  void DesactivarIndicadores() override;
  void AnunciarGanadorAudio();

 private:
  void Final();
  void Ranking();
};
