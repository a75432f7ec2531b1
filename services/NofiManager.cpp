/*
 * Keeps at most one come-back reminder of its own pending, and only while the game is in the
 * background. Start fixes the delay and the texts; OnApplicationPause uses them at every later
 * change of the pause state.
 */
#include "services/NofiManager.h"

#include "engine/core/PreferenceStore.h"
#include "engine/platform/Platform.h"
#include "game-state/Keys.h"

bool RemindersOn(engine::PreferenceStore& prefs) { return prefs.GetInt(keys::sinAvisos) != 1; }

void NofiManager::Start() {
  engine::Platform& p = GetPlatform();
  if (p.device) Dia = p.device->Today();
  Showtime = DaysFrom(Dia.weekday);
  TextsFor(p.device ? CurrentLanguage(*p.device) : GameLanguage::English, Titulo, Contenido);
}

// Sunday is 0 and Saturday 6. A Saturday start gives the next Friday, a Sunday start the next
// Sunday, a Friday start the Wednesday after.
int NofiManager::DaysFrom(int weekday) {
  if (weekday == 6) return 6;  // Saturday
  if (weekday == 0) return 7;  // Sunday
  return 5;
}

void NofiManager::TextsFor(GameLanguage language, std::string& title, std::string& text) {
  switch (language) {
    case GameLanguage::Spanish:
      title = "Es momento de romper el hielo";
      text = "Anima las fiestas y las reuniones";
      break;
    case GameLanguage::Portuguese:
      title = "É hora de se divertir";
      text = "Incentivar festas e reuniões";
      break;
    case GameLanguage::French:
      title = "Il est temps de s'amuser";
      text = "Encourager les fêtes et les réunions";
      break;
    case GameLanguage::Italian:
      title = "È tempo di divertirsi";
      text = "Incoraggiare feste e incontri";
      break;
    case GameLanguage::German:
      title = "Es ist Zeit, Spaß zu haben";
      text = "Ermutigen Sie Parteien und Treffen";
      break;
    default:
      title = "It's time to have fun!";
      text = "encourages parties and meetings";
  }
}

void NofiManager::OnApplicationPause(bool paused) {
  engine::Notifications* n = GetPlatform().notifications;
  if (!n) return;
  // Cancelling comes before the checks, so coming back or having switched reminders off still
  // clears what was pending.
  n->CancelAll();
  if (!paused || !RemindersOn(Prefs())) return;
  // The delay is in seconds: 5 days are 432,000.
  n->Send({Showtime * 24.0 * 3600.0, Titulo, Contenido, kSmallIconColor, 0});
}
