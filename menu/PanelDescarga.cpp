#include "menu/PanelDescarga.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"
#include "services/Inicount.h"

namespace {
void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void PanelDescarga::Start() {
  Show(PanelGameDowload, false);
  // Decided once every part of the menu has started, so that the rating counter has counted the day.
  Invoke(&PanelDescarga::Mostrar, 0);
}

void PanelDescarga::Mostrar() {
  int rounds = Prefs().GetInt(keys::Rounds);
  int followed = Prefs().GetInt(keys::Descarga);
  if (followed != 0 || rounds < kRoundsBeforePromotion) return;
  // Never in the visit that asks for a rating, and at most once per run of the game.
  engine::Object* rating = GetScene().Find("Calificacion");
  if (auto* counter = rating ? rating->Get<Inicount>() : nullptr; counter && counter->Asking()) return;
  if (!GetEngine().FirstInRun("promotion")) return;
  engine::Log::Info("Promocion mostrada");
  Show(PanelGameDowload, true);
  Show(Fondodescar, true);
  Show(Particulas, true);
  Show(selectorModo, false);
  Invoke(&PanelDescarga::SonidoDelay, 1);
  Invoke(&PanelDescarga::DesactivarPanelDescarga, 24);
}

void PanelDescarga::SonidoDelay() { Show(Sonido, true); }

void PanelDescarga::Descargar() {
  // Stored first, so the promotion counts as followed even when there is no browser or address to
  // open.
  Prefs().SetInt(keys::Descarga, 1);
  if (auto* browser = GetPlatform().browser; browser && !promotedGameUrl.empty()) browser->Open(promotedGameUrl);
}

void PanelDescarga::DesactivarPanelDescarga() {
  CancelInvoke();  // closed early: no late sound, no second close
  Show(PanelGameDowload, false);
  Show(Particulas, false);
  Show(Fondodescar, false);
  Show(selectorModo, true);
}
