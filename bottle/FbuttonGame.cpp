/*
 * Handles the in-game buttons and the message panel. A mode button goes through ChangeMode, which
 * stores the code at once and leaves the scene load to a delayed CargarScena; PanelMesse likewise
 * shows the panel and leaves hiding it to a delayed DesacPanel.
 */
#include "bottle/FbuttonGame.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Animation.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"

void FbuttonGame::Start() {
  GetEngine().targetFrameRate = 30;
  // Start turns the repeat buttons on but not off, so they must begin inactive to stay hidden when
  // the language has no voice or keys::habla is not above 0.
  if (HasVoice(CurrentLanguage(*GetPlatform().device)) && Prefs().GetInt(keys::habla) > 0) {
    if (repeVozV) repeVozV->SetActive(true);
    if (repeVozR) repeVozR->SetActive(true);
  }
}

void FbuttonGame::ChangeMode(int code) {
  // Stored before the load is scheduled, so the mode is in place when the scene starts again.
  Prefs().SetInt(keys::Modo, code);
  Invoke(&FbuttonGame::CargarScena, 9.0);
}

void FbuttonGame::ModoATrevido() { ChangeMode(mode::Atrevido); }
void FbuttonGame::ModoDivertido() { ChangeMode(mode::Divertido); }
void FbuttonGame::ModoCaliente() {
  if (fade) fade->SetActive(true);
  ChangeMode(mode::Caliente);
}
void FbuttonGame::ModoSexuales() {
  if (fade) fade->SetActive(true);
  ChangeMode(mode::Sexuales);
}
void FbuttonGame::ModoSuave() { ChangeMode(mode::Suaves); }
void FbuttonGame::ModoPicante() { ChangeMode(mode::Picantes); }
void FbuttonGame::ModoLoco() { ChangeMode(mode::Locos); }
void FbuttonGame::ModoMix() { ChangeMode(mode::Mix); }

void FbuttonGame::CargarScena() { LoadScene(scene::Game); }

void FbuttonGame::PanelMesse() {
  if (PanelMess) PanelMess->SetBool("PanelMess", true);
  // The panel hides itself after each showing, so each showing brings it back and plays it again.
  if (PanelMensaje) {
    PanelMensaje->SetActive(true);
    // Played only once the panel is active, and only if the animator has that state.
    if (PanelMess && PanelMess->HasState("Show")) PanelMess->Play("Show");
  }
  Invoke(&FbuttonGame::DesacPanel, 4.0);
}

void FbuttonGame::DesacPanel() {
  if (PanelMensaje) PanelMensaje->SetActive(false);
}
