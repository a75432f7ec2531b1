/*
 * Counts the days of use and decides when the rating panel opens. ComproCali reads the stored day
 * and counter, counts a new day, then either schedules MostrarPanel or keeps the panel hidden;
 * Calificar and AhoraNo write the player's answer to the same preferences.
 */
#include "services/Inicount.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/Platform.h"
#include "game-state/Keys.h"
#include "game-ui/CalmMoment.h"
#include "game-ui/LinkOffer.h"
#include "game-state/StoredLimits.h"
#include "services/DayString.h"

void Inicount::ComproCali() {
  engine::Platform& p = GetPlatform();
  engine::LocalDate today = p.device ? p.device->Today() : engine::LocalDate{};
  NowTime = DiaString(today, p.device ? CurrentLanguage(*p.device) : GameLanguage::English);
  Oldtiempo = Prefs().GetString(keys::OldTime);
  IniCount = Prefs().GetInt(keys::IniCounter);

  // The very first call only stores the day: nothing is added to the counter.
  if (Oldtiempo.empty()) {
    Prefs().SetString(keys::OldTime, NowTime);
  } else if (!SameDay(Oldtiempo, today)) {
    stored::CountOne(Prefs(), keys::IniCounter);
    Prefs().SetString(keys::OldTime, NowTime);
  }

  // IniCount was read before today was counted, so a counter that reaches 2 now opens the panel at
  // the next call. The 0 also overwrites a day counted just above.
  if (IniCount == 2) {
    Invoke(&Inicount::MostrarPanel, kDelay);
    Prefs().SetInt(keys::IniCounter, 0);
  } else if (PanelCalifi) {
    PanelCalifi->SetActive(false);
  }
  engine::Log::Info("Numero de inicios Calificacion; " + std::to_string(IniCount));
  engine::Log::Info("Fecha vieja: " + Oldtiempo + " Nueva fecha: " + NowTime);
}

void Inicount::MostrarPanel() {
  if (!PanelCalifi) return;
  // Never over a panel in use: it waits for a calm moment.
  auto show = [this] { PanelCalifi->SetActive(true); };
  if (calm) calm->Await(show);
  else show();
}

void Inicount::Calificar() {
  // Rated only when the store page opened; otherwise the page is offered to copy.
  if (OpenLink(*this, storePage)) Prefs().SetInt(keys::califi, 1);
}

void Inicount::AhoraNo() { Prefs().SetInt(keys::IniCounter, 0); }
