/*
 * Picks the winner's prize when the object starts. Start chooses a list by game mode, and DrawFrom
 * keeps the prizes that the limits of every winner allow, activates a random one and stores its
 * text in finRondas.
 */
#include "players/RewardWnier.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/PlayerLimits.h"
#include "players/finRondas.h"

void RewardWnier::Start() {
  switch (Prefs().GetInt(keys::Modo)) {
    case mode::Atrevido: DrawFrom(textAtrevido); break;
    case mode::Divertido: DrawFrom(textDivertido); break;
    case mode::Caliente: DrawFrom(textCaliente); break;
    case mode::Sexuales: DrawFrom(textSexuales); break;
    case mode::Anadir: DrawFromFive(); break;
    case mode::Suaves: DrawFrom(textSuaves); break;
    case mode::Picantes: DrawFrom(textPicantes); break;
    case mode::Locos: DrawFrom(textLocos); break;
    case mode::Mix:
      // If the draws are even, each case has 1 chance in 8. Case 4 is split over five lists, so
      // Atrevido gets 1/8 + 1/40 = 15% in all.
      switch (Rand().Range(0, 8)) {
        case 0: DrawFrom(textAtrevido); break;
        case 1: DrawFrom(textDivertido); break;
        case 2: DrawFrom(textCaliente); break;
        case 3: DrawFrom(textSexuales); break;
        case 4: DrawFromFive(); break;
        case 5: DrawFrom(textSuaves); break;
        case 6: DrawFrom(textPicantes); break;
        default: DrawFrom(textLocos); break;
      }
      break;
    default: break;
  }
}

void RewardWnier::DrawFromFive() {
  const std::vector<engine::Object*>* lists[5] = {&textAtrevido, &textDivertido, &textLocos, &textPicantes, &textSuaves};
  DrawFrom(*lists[Rand().Range(0, 5)]);
}

void RewardWnier::DrawFrom(const std::vector<engine::Object*>& list) {
  engine::Object* control = Find("Control de rondas");
  finRondas* end = control ? control->Get<finRondas>() : nullptr;
  // A shared first place shares the prize: it must suit every winner.
  LimitsBook book = LimitsBook::Read(Prefs());
  std::vector<PlayerLimits> winners;
  if (end)
    for (const std::string& name : end->winners) winners.push_back(book.For(name));
  // Without a list of winners the single winner's name is used, or an empty name when there is no
  // finRondas.
  if (winners.empty()) winners.push_back(book.For(end ? end->winnerName : std::string()));
  std::vector<engine::Object*> fits;
  for (engine::Object* prize : list) {
    auto t = tags.find(prize);
    bool suits = true;
    // A prize without tags suits everyone; otherwise one winner's refusal rules it out.
    for (const PlayerLimits& w : winners) suits = suits && (t == tags.end() || w.Allows(t->second));
    if (suits) fits.push_back(prize);
  }
  if (fits.empty()) {
    engine::Log::Warn("The prize list holds nothing for the winner: no prize");
    return;
  }
  // The upper bound is excluded: three fitting prizes give an index from 0 to 2. The empty case
  // has already returned.
  engine::Object* prize = fits[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(fits.size())))];
  prize->SetActive(true);
  auto* label = prize->Get<engine::Label>();
  if (end) end->argumentoWin = label ? label->text : "";
}
