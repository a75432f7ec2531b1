/*
 * Decides whether a bottle game is over and runs its ending. ComprobarFinRondas compares the
 * bottle's round count with the stored limit; Final then chooses between the plain panel and
 * Ranking. Ranking passes the sorted points to finRinstante, which sends back the winner's name,
 * and a delayed call speaks the result.
 */
#include "players/finRondas.h"

#include <algorithm>

#include "audio/Vibrations.h"
#include "bottle/DataPlayer.h"
#include "bottle/GetbotteP.h"
#include "bottle/ObjGiro.h"
#include "bottle/TextToSpeech.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "game-state/Keys.h"
#include "game-state/StoredLimits.h"
#include "players/finRinstante.h"

void finRondas::Awake() {
  numeroPlayer = stored::Players(Prefs());
  finrondas = stored::Rounds(Prefs());
  habla = Prefs().GetInt(keys::habla) != 0;
}

void finRondas::ComprobarFinRondas() {
  // The clamp keeps a negative count from becoming a huge size when cast.
  puntosOrd.assign(static_cast<std::size_t>(std::max(0, numeroPlayer)), 0);
  if (creador) creador->puntosOrd = puntosOrd;
  engine::Object* bottleObject = Find("Botella Principal 2");
  ObjGiro* bottle = bottleObject ? bottleObject->Get<ObjGiro>() : nullptr;
  // A missing bottle counts as zero rounds, so any limit above 0 lets the game go on.
  int rounds = bottle ? bottle->RondasCount : 0;
  if (rounds < finrondas) {
    engine::Log::Info("Aun no termina el juego");
    return;
  }
  engine::Log::Info("Termino el juego");
  Final();
}

void finRondas::Final() {
  int n = stored::Players(Prefs());
  // Named play without a seat layout has nobody to rank: it ends like nameless play.
  if (Prefs().GetInt(keys::conName) != 1 || !GetbotteP::IsLayoutCount(n)) {
    if (panelFinrondasSin) panelFinrondasSin->SetActive(true);
    return;
  }
  engine::Log::Info("No Hay empates o se termino las oportunidades");
  Ranking();
  Vibrations::Vibrate(55);
}

void finRondas::Ranking() {
  int n = stored::Players(Prefs());
  engine::Object* seatingObject = Find("Obj sprite contenedor");
  GetbotteP* seating = seatingObject ? seatingObject->Get<GetbotteP>() : nullptr;
  puntosOrd.assign(static_cast<std::size_t>(n), 0);
  // A seat without a player keeps its 0, the value finRinstante also assumes for it, so the two
  // still match.
  for (int i = 0; i < n; ++i)
    if (DataPlayer* seat = seating ? seating->Seat(i) : nullptr) puntosOrd[static_cast<std::size_t>(i)] = seat->puntos;
  std::sort(puntosOrd.begin(), puntosOrd.end());
  std::reverse(puntosOrd.begin(), puntosOrd.end());
  if (creador) creador->puntosOrd = puntosOrd;
  if (panelFinrondasCon) panelFinrondasCon->SetActive(true);
  // The delay lets the sentence's parts arrive: EncontrarParecido sets winnerName below, and
  // RewardWnier sets argumentoWin when it starts in the panel just shown.
  Invoke(&finRondas::AnunciarGanadorAudio, 1.5);
  if (winerParticule) winerParticule->Play();
  if (creador) creador->EncontrarParecido();
}

void finRondas::DesactivarIndicadores() {
  if (Prefs().GetInt(keys::conName) != 0) return;
  for (engine::Object* o : {masVerdad, menosVerdad, masReto, menosReto})
    if (o) o->SetActive(false);
}

void finRondas::AnunciarGanadorAudio() {
  std::string sentence = (tituloWiner ? tituloWiner->text : std::string()) + " " + winnerName + " " + argumentoWin;
  if (!habla) return;
  if (hablardecicion) hablardecicion->MakeCharacterSpeak(sentence);
  engine::Log::Info("Estructura de dialogo ganador: " + sentence);
}
