/*
 * Runs the spin of the bottle, from the tap or shake to the choice of a player. Reinten sets
 * Ongiro and schedules the stop, FixedUpdate turns the bottle while Ongiro holds, and
 * ConteoRegreMessg ends the spin, draws positionPlayer and leads on to the turn. In named play,
 * Update keeps the resting bottle aimed at the chosen seat. Seats are found through Layout, which
 * relies on the flag that Start sets from the stored player count.
 */
#include "bottle/ObjGiro.h"

#include <algorithm>
#include <cmath>

#include "audio/Vibrations.h"
#include "bottle/DataPlayer.h"
#include "bottle/GetData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"

namespace {
constexpr std::int64_t kBuzz = 55;      // milliseconds of every vibration of the spin
constexpr double kPulsesFrom = 10.0;    // game seconds after the spin starts, or half the spin when shorter
}  // namespace

void ObjGiro::Start() {
  habla = Prefs().GetInt(keys::habla) != 0;
  stadoplayers = Prefs().GetInt(keys::conName);
  suichtplayers = stadoplayers == 1;
  if (backTxtName) backTxtName->SetActive(suichtplayers);
  if (!suichtplayers) {
    if (panelVoR) panelVoR->color.a = 0;
    if (playersImage) playersImage->SetActive(false);
  }
  vivrateSet = Prefs().GetInt(keys::vivrate) == 1;
  GetEngine().keepScreenAwake = true;
  Ongiro = false;
  agitar = true;
  if (MessgEmerg) MessgEmerg->SetActive(false);
  if (ObjRegreTex) ObjRegreTex->SetActive(false);
  // With the defaults this is 1/60, so each frame the filtered value moves one sixtieth of the way
  // to the new reading.
  lowPassFilterFactor = accelerometerUpdateInterval / lowPasssKernelWidThSeccon;
  // Squared here so that DetectShake can compare squared lengths without a root: 2 becomes 4.
  // Start must therefore run only once per object.
  shakeDetectionThreshold *= shakeDetectionThreshold;
  // Starting from the current reading keeps the constant pull of gravity from passing for a shake
  // in the first frames.
  lowPassValue = GetInput().acceleration;
  generaltarget.fill(false);
  int count = Prefs().GetInt(keys::playercount);
  // Layout looks only at 2 to 15, so a count of 0, 1 or 16 sets a flag that selects no layout.
  if (count >= 0 && count < static_cast<int>(generaltarget.size())) generaltarget[count] = true;
  targetgetdata = count;
  ShowRondas();
}

int ObjGiro::Layout() const {
  for (int n = 2; n < kLayouts; ++n)
    if (generaltarget[n] && !target[n].empty()) return n;
  return 0;
}

DataPlayer* ObjGiro::ChosenSeat() const {
  int n = Layout();
  if (n == 0 || positionPlayer < 0 || positionPlayer >= static_cast<int>(target[n].size())) return nullptr;
  return target[n][positionPlayer]->Get<DataPlayer>();
}

void ObjGiro::Reinten() {
  Ongiro = true;
  Vibrations::Vibrate(kBuzz);
  // A second tap or shake during a spin must not start a second series of pulses; the stop clears
  // this flag.
  if (!VibrationStad) {
    // The default spin of 20 seconds starts pulsing at 10, one of 12 seconds would start at 6.
    InvokeRepeating(&ObjGiro::Pulse, std::min(kPulsesFrom, spinSeconds / 2), 1.0);
    VibrationStad = true;
  }
  Invoke(&ObjGiro::ConteoRegreMessg, spinSeconds);
}

void ObjGiro::Pulse() {
  if (vivrateSet) Vibrations::Vibrate(kBuzz);
}

void ObjGiro::FixedUpdate() {
  if (Ongiro) GetObject().transform.rotation += -45.0f * Clock().FixedDeltaTime() * AceleraBott;
}

void ObjGiro::ConteoRegreMessg() {
  // The first stop ends the spin, whatever else a second tap or shake scheduled.
  CancelInvoke();
  VibrationStad = false;
  RandonPlayer();
  Ongiro = false;
  // Has to follow CancelInvoke, which would otherwise drop this call as well.
  if (stadoplayers != 0) Invoke(&ObjGiro::DelayPruebas, choiceSeconds);
  else DelayPruebas();
  if (Fuente) Fuente->Play();
  if (girarButton) girarButton->SetActive(false);
  int n = Layout();
  if (n != 0 && positionPlayer < static_cast<int>(grupNameAni[n].size()) && grupNameAni[n][positionPlayer])
    grupNameAni[n][positionPlayer]->Play();
}

void ObjGiro::RandonPlayer() {
  // With two seats, barring the last one would make the turns simply alternate, so here the same
  // seat may come up again.
  if (targetgetdata < 3) {
    positionPlayer = Rand().Range(0, static_cast<int>(target[2].size()));
    return;
  }
  int n = Layout();
  // Without a layout for the count there is nobody to draw; with one seat the draw could never differ.
  if (n == 0 || target[n].size() < 2) return;
  // Repeats until the seat differs from the last one drawn: with four seats and oldpost at 2, only
  // 0, 1 or 3 ends the loop.
  do {
    positionPlayer = Rand().Range(0, static_cast<int>(target[n].size()));
  } while (positionPlayer == oldpost);
  oldpost = positionPlayer;
}

void ObjGiro::Update() {
  if (!Ongiro && suichtplayers) AimAndLabels();
  if (SiwchRegre) Countdown();
  DetectShake();
}

void ObjGiro::AimAndLabels() {
  int n = Layout();
  DataPlayer* seat = ChosenSeat();
  if (seat) {
    dir = seat->GetObject().WorldPosition() - GetObject().WorldPosition();
    showplayerName = seat->playerName;
  }
  // Radians to degrees: a seat straight along +x gives 0, one along +y gives 90. Without a seat,
  // dir keeps its last value and the bottle its direction.
  GetObject().transform.rotation = std::atan2(dir.y, dir.x) * 57.29578f;
  if (n != 0 && seat) {
    if (playerName) playerName->text = showplayerName + " " + std::to_string(seat->puntos);
    if (selectImagePlayer) selectImagePlayer->picture = seat->imagePlayer;
    // The question bank looks up limits and begins its spoken sentence with this name, so it must
    // be set before a prompt is drawn.
    if (GetData) GetData->namesJugador = showplayerName;
  }
  if (playerNameReto) playerNameReto->text = showplayerName;
  if (playerNameVerda) playerNameVerda->text = showplayerName;
}

void ObjGiro::DetectShake() {
  engine::Vec3 a = GetInput().acceleration;
  float f = std::clamp(lowPassFilterFactor, 0.0f, 1.0f);
  lowPassValue = lowPassValue + (a - lowPassValue) * f;
  engine::Vec3 d = a - lowPassValue;
  // At rest the filtered value matches the reading and d is near zero; only a sudden change gets
  // through. agitar stays true during the spin, so further shaking calls Reinten again, but the
  // earliest scheduled stop still ends the spin.
  if (d.SquaredLength() >= shakeDetectionThreshold && agitar) {
    Reinten();
    if (textGiro) textGiro->SetActive(false);
  }
}
