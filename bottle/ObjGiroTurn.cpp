// The turn of the bottle behaviour: choice panel, countdown, judgement, points and the round counter.
#include <algorithm>

#include "bottle/DataPlayer.h"
#include "bottle/FbuttonGame.h"
#include "bottle/GetData.h"
#include "bottle/GetbotteP.h"
#include "bottle/ObjGiro.h"
#include "bottle/TextToSpeech.h"
#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Label.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"
#include "game-state/StoredLimits.h"
#include "bottle/RoundLimit.h"
#include "game-state/RoundWord.h"

namespace {

// Languages other than these three get null, and DelayPruebas then speaks nothing. Each text
// starts with "!" because it is joined straight to the player's name: "Ana" becomes "Ana!
// Choose... Truth or Dare!".
const char* ChoosePrompt(GameLanguage language) {
  switch (language) {
    case GameLanguage::English: return "! Choose... Truth or Dare!";
    case GameLanguage::Spanish: return "! Elije... Verdad o Reto!";
    case GameLanguage::Portuguese: return "! Escolha... Verdade ou Desafio!";
    default: return nullptr;
  }
}

constexpr int kCountFrom = 10;

}  // namespace

GetbotteP* ObjGiro::Seating() const {
  engine::Object* o = Find("Obj sprite contenedor");
  return o ? o->Get<GetbotteP>() : nullptr;
}

RoundLimit* ObjGiro::Rounds() const {
  engine::Object* o = Find("Control de rondas");
  return o ? o->Get<RoundLimit>() : nullptr;
}

void ObjGiro::PlaySoundOf(engine::Object* holder) {
  if (!holder) return;
  holder->SetActive(true);
  if (auto* sound = holder->Get<engine::AudioSource>()) sound->Play();
}

// Opens the turn once the bottle has stopped: ConteoRegreMessg schedules it after choiceSeconds in
// named play and calls it at once in nameless play.
void ObjGiro::DelayPruebas() {
  if (MessgEmerg) MessgEmerg->SetActive(true);
  GameLanguage language = CurrentLanguage(*GetPlatform().device);
  if (habla && hablardecicion)
    if (const char* prompt = ChoosePrompt(language)) hablardecicion->MakeCharacterSpeak(showplayerName + prompt);
  if (ObjRegreTex) ObjRegreTex->SetActive(true);
  Acumula = kCountFrom;
  if (RegreCount) {
    RegreCount->style.color = {0, 1, 0, 1};
    RegreCount->text = std::to_string(Acumula);
  }
  SiwchRegre = true;
  if (TextRoun) TextRoun->Play();
  // A round counts as soon as the choice opens, before any judgement, and must be added before
  // ShowRondas writes the number.
  RondasCount += 1;
  stored::CountOne(Prefs(), keys::Rounds);
  ShowRondas();
  int n = Layout();
  if (n != 0 && positionPlayer < static_cast<int>(grupNameAni[n].size()) && grupNameAni[n][positionPlayer])
    grupNameAni[n][positionPlayer]->Stop();
  // The seat labels stay hidden until ActivarAgitar brings them back.
  if (GetbotteP* seating = Seating()) seating->DesactivarPlayersUi();
}

// Update runs this each frame while SiwchRegre is set. With MaxNum at 6, one step takes 6 game
// seconds, so going from 10 to 0 lasts about a minute.
void ObjGiro::Countdown() {
  segund += Clock().DeltaTime();
  // The next tick needs a frame even when nothing else on the table moves.
  if (Clock().timeScale > 0) GetEngine().WakeWithin(std::max(0.0f, MaxNum - segund) / Clock().timeScale);
  if (segund >= MaxNum && Acumula >= 1) {
    Acumula -= 1;
    segund = 0;
    if (OutSound) OutSound->Play();
    if (RegreCount) RegreCount->text = std::to_string(Acumula);
    agitar = false;
  }
  if (Acumula != 0) {
    // From 5 down to 1 the animation starts again whenever it has ended; the IsPlaying test keeps
    // it from restarting on every frame.
    if (RegreAni && Acumula <= 5 && !RegreAni->IsPlaying()) RegreAni->Play();
    if (RegreAni && Acumula >= 6) RegreAni->Stop();
    return;
  }
  // Reached only at 0, when nobody has chosen in time. With the flag off, Update stops coming
  // here, so the automatic choice below is made once.
  SiwchRegre = false;
  if (ObjRegreTex) ObjRegreTex->SetActive(false);
  if (MessgEmerg) MessgEmerg->SetActive(false);
  RandonPrueva();
  if (RegreAni) RegreAni->Play();
}

void ObjGiro::RandonPrueva() {
  bool truth;
  // A countchoseverda of 2 rules truth out: its button is hidden and the turn becomes a dare.
  if (countchoseverda == 2) {
    if (buttonverda) buttonverda->SetActive(false);
    truth = false;
  } else {
    int r = Rand().Range(0, 10);
    if (buttonverda) buttonverda->SetActive(true);
    // The draw gives 0 to 9: 0 to 4 is a dare, 5 to 9 a truth, so both are equally likely.
    truth = r >= 5;
  }
  if (funcioButt) funcioButt->PanelMesse();
  if (truth) {
    if (panelVerd) panelVerd->SetActive(true);
    if (GetData) GetData->GeneradorVerdad();
  } else {
    if (panelRet) panelRet->SetActive(true);
    if (GetData) GetData->GenerarRetos();
  }
  RandonParticula();
  PressButtonVoR();
}

// Ends the countdown, so that no automatic draw follows a choice already made. The emoji is drawn
// again 5 seconds later.
void ObjGiro::PressButtonVoR() {
  SiwchRegre = false;
  if (ObjRegreTex) ObjRegreTex->SetActive(false);
  Invoke(&ObjGiro::RandonParticula, 5.0);
  if (buttonverda) buttonverda->SetActive(countchoseverda != 2);
  if (!suichtplayers)
    if (RoundLimit* rounds = Rounds()) rounds->DesactivarIndicadores();
}

void ObjGiro::RandonParticula() {
  // All are hidden first so that one at most shows; the new draw may land on the same emoji again.
  for (auto* emoji : emojiParticule) emoji->SetActive(false);
  if (emojiParticule.empty()) return;
  int k = Rand().Range(0, static_cast<int>(emojiParticule.size()));
  emojiParticule[static_cast<std::size_t>(k)]->SetActive(true);
}

// The size of points tells the kind, 1 for a truth and 2 for a dare, and picks the animation that
// follows 10 seconds later. Nameless play skips the scoring but still gets the lose card and the
// round check.
void ObjGiro::Judge(int points, bool done) {
  if (suichtplayers) {
    DataPlayer* seat = ChosenSeat();
    if (seat) {
      seat->puntos += points;
      seat->Aplipuntos();
      engine::Log::Info("Turno de " + seat->playerName + ": " + (points > 0 ? "+" : "") + std::to_string(points) +
                        ", total " + std::to_string(seat->puntos));
    }
    engine::Label* label = done ? uiMas : uiMenos;
    // The sign is written apart from the absolute value, so -2 for "Ana" reads "Ana -2".
    std::string sign = points > 0 ? " +" : " -";
    if (label) label->text = showplayerName + sign + std::to_string(points > 0 ? points : -points);
    bool truth = points == 1 || points == -1;
    if (done) Invoke(truth ? &ObjGiro::WinVerdad : &ObjGiro::WinReto, 10.0);
    else Invoke(truth ? &ObjGiro::LoseVerdad : &ObjGiro::LoseReto, 10.0);
  }
  // Named play too: whoever did not do it gets a forfeit from the group, on top of the points.
  if (!done) ShowLoseCard();
  if (RoundLimit* rounds = Rounds()) rounds->ComprobarFinRondas();
}

void ObjGiro::ShowLoseCard() {
  if (!losePanel) return;
  std::string forfeit = GetData ? GetData->Forfeit() : std::string();
  // The plain text and the heading with its forfeit exclude each other: an empty forfeit shows the
  // first, any other the second.
  if (loseText) loseText->GetObject().SetActive(forfeit.empty());
  if (loseHeading) loseHeading->GetObject().SetActive(!forfeit.empty());
  if (loseForfeit) {
    loseForfeit->text = forfeit;
    loseForfeit->GetObject().SetActive(!forfeit.empty());
  }
  losePanel->SetActive(true);
}

void ObjGiro::VerdaCumplido() { Judge(+1, true); }
void ObjGiro::VerdNoCumplido() { Judge(-1, false); }
void ObjGiro::RetoCumplido() { Judge(+2, true); }
void ObjGiro::RetoNoCumplido() { Judge(-2, false); }

void ObjGiro::WinVerdad() {
  if (aniUiMas) aniUiMas->Play();
  PlaySoundOf(maspoi);
}
// Truth and dare share the same effect, as Judge has already written their different points into
// the label.
void ObjGiro::WinReto() { WinVerdad(); }

void ObjGiro::LoseVerdad() {
  if (aniUiMenos) aniUiMenos->Play();
  PlaySoundOf(menospoint);
}
void ObjGiro::LoseReto() { LoseVerdad(); }

void ObjGiro::ActivarAgitar() {
  agitar = true;
  if (GetbotteP* seating = Seating()) seating->ActivarPlayersUi();
}

void ObjGiro::ShowRondas() {
  const char* word = RoundWord(CurrentLanguage(*GetPlatform().device));
  if (!word || !Contador) return;
  RoundLimit* rounds = Rounds();
  // Without a RoundLimit object the limit reads 0; with one set to 20, the third round ends in
  // "3/20".
  Contador->text = word + std::to_string(RondasCount) + "/" + std::to_string(rounds ? rounds->Limit() : 0);
}
