/*
 * Lets the dealt prompt be swapped at most once per round. The round of the last pass is stored
 * and compared with RondasCount, so a new round frees the pass without a reset.
 */
#include "bottle/PassControl.h"

#include "bottle/GetData.h"
#include "bottle/ObjGiro.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

bool PassControl::UsedThisTurn() const { return bottle && usedInRound_ == bottle->RondasCount; }

void PassControl::Shown() {
  bool can = !UsedThisTurn();
  for (engine::Object* control : {truthPass, darePass})
    if (control) control->SetActive(can);
}

void PassControl::Pass(DeckKind kind) {
  if (!bank || !bottle || UsedThisTurn()) return;
  // Marked before Redraw: should the redraw lead back to Shown, the pass already counts as used
  // and stays hidden.
  usedInRound_ = bottle->RondasCount;
  for (engine::Object* control : {truthPass, darePass})
    if (control) control->SetActive(false);
  ++passes;
  std::string who = bottle->suichtplayers ? bottle->showplayerName : std::string();
  if (!who.empty()) ++byPlayer[who];
  engine::Log::Info(std::string(kind == DeckKind::Dare ? "Paso el reto" : "Paso la verdad") + (who.empty() ? "" : ": " + who) +
                    " (pases en la partida: " + std::to_string(passes) + ")");
  bank->Redraw(kind);
}
