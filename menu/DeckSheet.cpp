#include "menu/DeckSheet.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "game-state/Keys.h"
#include "menu/DeckCards.h"
#include "menu/FuncioButt.h"
#include "menu/Lanzamiento.h"
#include "menu/MenuPanels.h"
#include "menu/changeFon.h"
#include "players/OwnDeckPanel.h"
#include "players/OwnLists.h"
#include "couples/CouplesPanel.h"
#include "players/RosterPanel.h"

void DeckSheet::Open(int card) {
  const auto& cards = DeckCards();
  if (!menu || card < 0 || card >= static_cast<int>(cards.size())) return;
  const DeckCard& deck = cards[card];
  current = card;
  CancelInvoke();  // a close still under way must not hide the sheet just opened
  GetObject().SetActive(true);
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) texts[i]->SetActive(static_cast<int>(i) == card);
  if (header) header->topColor = engine::Color::Lerp(deck.colour, engine::Color::Hex(0xFFFFFF), 0.45f);
  if (fondo) fondo->TouchVibration();
  if (fondo && deck.backdrop) {
    (fondo->*deck.backdrop)();
    if (sparkles) sparkles->GetObject().SetActive(false);
  } else {
    if (picture && card < static_cast<int>(art.size())) picture->sprite = art[card];
    if (fondo)
      for (auto* p : {fondo->ParDivertido, fondo->ParAtrevido, fondo->ParCaliente, fondo->ParSexu, fondo->ParPareja})
        if (p) p->SetActive(false);
    if (sparkles) {
      sparkles->colors = {deck.colour, engine::Color::Hex(0xFFFFFF), engine::Color::Hex(0xFFC93C)};
      sparkles->GetObject().SetActive(true);
    }
  }
  for (engine::Object* o : deckChoices) o->SetActive(!deck.PlaysCouples());
  for (engine::Object* o : coupleChoices) o->SetActive(deck.PlaysCouples());
  if (ownButton)
    ownButton->SetActive(deck.jugar == &FuncioButt::AñadirJugar && menu->NumeroVoR && MenuPanels::Find(MenuPanels::kOwnDeck));
  if (deck.select) (menu->*deck.select)();
  else if (menu->ModosAni) menu->ModosAni->Play(deck.selectState);
}

void DeckSheet::Close() {
  if (current < 0 || !menu) return;
  const DeckCard& deck = DeckCards()[current];
  if (deck.cancel) (menu->*deck.cancel)();
  else if (menu->ModosAni) menu->ModosAni->Play(deck.cancelState);
  Invoke(&DeckSheet::Hide, kCloseSeconds);
}

void DeckSheet::Hide() { GetObject().SetActive(false); }

void DeckSheet::Play(bool withNames) {
  if (current < 0 || !menu) return;
  const DeckCard& deck = DeckCards()[current];
  if (deck.PlaysCouples()) return;  // the couples card's sheet has its own play controls
  // The own deck needs two truths and two dares: with fewer, its editor opens first, and its play control
  // comes back here.
  if (deck.jugar == &FuncioButt::AñadirJugar && !OwnDeckPlayable(Prefs()) &&
      OpenOwnDeckToPlay(GetScene(), [this, withNames] { Play(withNames); }))
    return;
  // Named play seats two players at least: with fewer, the roster opens first, and its play control
  // comes back here to start this deck, with names or, with an empty roster, without.
  if (withNames && Prefs().GetInt(keys::playercount) < 2 &&
      OpenRosterToPlay(GetScene(), [this] { Play(Prefs().GetInt(keys::conName) == 1); }))
    return;
  if (withNames) menu->OnConNOmbre();
  else menu->OfSInNombre();
  (menu->*deck.jugar)();
  menu->CheckGoModo();
  auto at = [this](const auto& list) { return current < static_cast<int>(list.size()) ? list[current] : nullptr; };
  if (lanzamiento) lanzamiento->Mostrar(at(art), at(backdrops), true);
}

void DeckSheet::PlayCouples(int level) {
  if (current < 0 || !DeckCards()[current].PlaysCouples()) return;
  if (OpenCouplesToPlay(GetScene(), level)) Close();
}

void DeckSheet::WriteOwn() {
  if (!menu) return;
  int card = current;
  Close();
  // The editor takes the selection's place; its play control brings this sheet back to choose how to play.
  OwnDeckPlaysNext(GetScene(), [this, card] { Open(card); });
  menu->Añadir();
}
