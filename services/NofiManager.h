#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/platform/Device.h"
#include "game-state/GameLanguage.h"

namespace engine {
class PreferenceStore;
}

// The player's Reminders switch (More settings): on unless switched off.
bool RemindersOn(engine::PreferenceStore& prefs);

// The come-back reminder: whenever the game goes to the background or comes back, every pending reminder
// is cancelled; going to the background then schedules one reminder some days ahead (6 from a Saturday, 7
// from a Sunday, 5 from any other day), in the device's language; none while reminders are switched off.
class NofiManager : public engine::Behaviour {
 public:
  engine::LocalDate Dia;
  int Showtime = 5;  // days
  // Shared by every instance, set when a scene holding one starts.
  static inline std::string Titulo, Contenido;

  static constexpr engine::Color kSmallIconColor{0, 1, 0, 1};

  void Start() override;
  void OnApplicationPause(bool paused) override;

  static int DaysFrom(int weekday);
  static void TextsFor(GameLanguage language, std::string& title, std::string& text);
};
