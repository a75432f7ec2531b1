/*
 * Fills the standings panel made for the number of players, highest score first. EncontrarParecido
 * walks the sorted points and, for a seat that matches, sets apliVar to the seat and toapli to the
 * row before it calls CrearPlayersName, which reads both. A row with the top score also goes
 * through Coronar, which passes the winners on to finRondas.
 */
#include "players/finRinstante.h"

#include "bottle/DataPlayer.h"
#include "bottle/GetbotteP.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/StoredLimits.h"
#include "game-ui/TraductorMult.h"
#include "players/finRondas.h"
#include "players/winerdata.h"

namespace {

GetbotteP* Seating(const engine::Behaviour& b) {
  engine::Object* o = b.Find("Obj sprite contenedor");
  return o ? o->Get<GetbotteP>() : nullptr;
}

}  // namespace

void finRinstante::Awake() { numero = stored::Players(Prefs()); }

// puntosOrd must hold the seats' own points, highest first: incre moves on only when a seat
// matches. Seats with 5, 3 and 5 points, sorted as 5, 5, 3, take two passes: the first fills rows
// 0 and 1 from seats 0 and 2, the second fills row 2 from seat 1.
void finRinstante::EncontrarParecido() {
  GetbotteP* seating = Seating(*this);
  int n = static_cast<int>(puntosOrd.size());
  if (!seating || !GetbotteP::IsLayoutCount(n)) return;
  while (incre < n) {
    tempB = puntosOrd[static_cast<std::size_t>(incre)];
    for (int i = 0; i < n; ++i) {
      DataPlayer* seat = seating->Seat(i);
      tempA = seat ? seat->puntos : 0;
      if (tempA == tempB && incre < n) {
        apliVar = i;
        incre += 1;
        toapli = primerApli ? toapli + 1 : 0;
        primerApli = true;
        engine::Log::Info("Parecido en iten:  temb = " + std::to_string(tempB) + " = temA = " + std::to_string(tempA));
        CrearPlayersName();
      } else {
        engine::Log::Info("No se encontro: temb == " + std::to_string(tempB) + " = temA = " + std::to_string(tempA));
      }
    }
  }
}

namespace {

// "Ana", "Ana & Luis", "Ana, Luis & Eva".
std::string Together(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "" : i + 1 == names.size() ? " & " : ", ") + names[i];
  return out;
}

}  // namespace

// Runs once per winner with the list so far, so the last run leaves the full set of names.
void finRinstante::Coronar() {
  std::string names = Together(ganadores);
  if (winerTitulo) winerTitulo->text = names;
  if (winerEncabezado && ganadores.size() > 1) {
    if (auto* words = winerEncabezado->GetObject().Get<TraductorMult>()) words->enabled = false;
    winerEncabezado->text = Translated(*this, "game.sharedWin");
  }
  engine::Object* control = Find("Control de rondas");
  if (finRondas* end = control ? control->Get<finRondas>() : nullptr) {
    end->winnerName = names;
    end->winners = ganadores;
  }
}

void finRinstante::CrearPlayersName() {
  int n = static_cast<int>(puntosOrd.size());
  if (!GetbotteP::IsLayoutCount(n)) return;
  if (objP[n]) objP[n]->SetActive(true);
  DataPlayer* seat = Seating(*this) ? Seating(*this)->Seat(apliVar) : nullptr;
  if (!seat || toapli >= static_cast<int>(players[n].size()) || !players[n][toapli]) return;
  getname = seat->playerName;
  winerdata* row = players[n][toapli];
  row->puntos = seat->puntos;
  row->playerName = getname;
  // Compared with the top score, not with the row number, so a tie for first crowns everyone in
  // it.
  if (seat->puntos == puntosOrd.front()) {
    row->Winer();
    ganadores.push_back(getname);
    Coronar();
    winerCount = static_cast<int>(ganadores.size());
  } else {
    row->Loser();
  }
  row->Aplipuntos();
  row->AplicarValores();
}
