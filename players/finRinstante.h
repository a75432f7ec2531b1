#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class winerdata;

// Builds the standings: walks the sorted points and fills one row per player, players with equal points
// in seat order. Everyone with the top points wins: a tie is a shared first place, said as such, and the
// prize goes to all who share it.
class finRinstante : public engine::Behaviour {
 public:
  static constexpr int kPanels = 16;  // indexed by player count, 2 to 15
  std::array<engine::Object*, kPanels> objP{};
  std::array<std::vector<winerdata*>, kPanels> players;
  engine::Label* winerTitulo = nullptr;
  engine::Label* winerEncabezado = nullptr;  // "The winner is…", or the shared first place
  std::vector<std::string> ganadores;        // who shares the first place, in seat order
  std::vector<std::int32_t> puntosOrd;
  int numero = 0;  // "playercount" read at start

  int incre = 0;
  int apliVar = 0;
  int toapli = 0;
  bool primerApli = false;
  int winerCount = 0;
  std::int32_t tempA = 0, tempB = 0;
  std::string getname;

  void Awake() override;
  void EncontrarParecido();
  void CrearPlayersName();

 private:
  void Coronar();
};
