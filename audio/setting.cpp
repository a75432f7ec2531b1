#include "audio/setting.h"

#include <algorithm>
#include <string>

#include "audio/Vibrations.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game-ui/TraductorMult.h"
#include "engine/ui/Theme.h"
#include "game-state/Keys.h"
#include "game-ui/MenuWidgets.h"

void setting::Start() {
  int stored = Prefs().GetInt(keys::Rondasf);
  // A count the controls could never reach (never written yet, or edited by hand) would let the buttons
  // walk to a game of 1 round or of hundreds; it is brought into range once, here.
  rondas = rounds::Clamped(stored);
  if (rondas != stored) {
    engine::Log::Warn("Rondas fuera de rango: " + std::to_string(stored));
    Prefs().SetInt(keys::Rondasf, rondas);
  }
  ShowRounds(rondas);
  ShowVibration(Prefs().GetInt(keys::vivrate) != 0);
}

void setting::AumentarRondas() {
  int a = Prefs().GetInt(keys::Rondasf);
  if (a >= kMostRounds) {
    SetUsable(masbt, false);
  } else {
    ++a;
    Prefs().SetInt(keys::Rondasf, a);
  }
  ShowRounds(a);
  if (a > kFewestRounds) SetUsable(menosbt, true);
}

void setting::RestarRondas() {
  int a = Prefs().GetInt(keys::Rondasf);
  if (a < kFewestRounds + 1) {
    SetUsable(menosbt, false);
  } else {
    --a;
    Prefs().SetInt(keys::Rondasf, a);
  }
  ShowRounds(a);
  if (a < kMostRounds) SetUsable(masbt, true);
}

void setting::EnableDisableVibration() {
  bool on = Prefs().GetInt(keys::vivrate) != 0;
  // Switching on vibrates as its own confirmation, whatever the setting was.
  if (!on) Vibrations::Vibrate(kConfirmVibration);
  Prefs().SetInt(keys::vivrate, on ? 0 : 1);
  ShowVibration(!on);
}

void setting::ShowRounds(int value) {
  rondas = value;
  if (txtNum) txtNum->SetText(std::to_string(value));
}

void setting::ShowVibration(bool on) {
  if (txtVibrate) {
    txtVibrate->SetText(Translated(*this, on ? "settings.on" : "settings.off"));
    const engine::Theme& t = engine::Theme::Current();
    txtVibrate->style.color = on ? t.successText : t.textMuted;
  }
  SetUsable(btvibrateM, !on);
  SetUsable(btvibrateN, on);
}
