/*
 * Turns the main menu's taps into animator states, stored preferences and, in the end, the loading
 * of the game scene. A play operation only notes its deck's word in modoSet; CheckGoModo reads
 * that word and leads, at once or after a delay, to StoreModeAndLoad, which writes the mode and
 * schedules LoadScene. The voice switch and the rating flow run beside this path and keep their
 * results in the preferences.
 */
#include "menu/FuncioButt.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "game-state/GameLanguage.h"
#include "game-state/FirstStart.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"
#include "game-ui/LinkOffer.h"
#include "game-ui/TraductorMult.h"

namespace {

// modeCode indexes the word table unchecked, so it must be one of the mode codes.
std::string_view Word(int modeCode) { return mode::kWords[modeCode]; }

}  // namespace

// The review client and the first-start values are set here because Start already depends on them,
// through CanRate and the preferences it reads.
void FuncioButt::Awake() {
  reviewClient = GetPlatform().review;
  WriteFirstStartValues(Prefs());
}

void FuncioButt::Start() {
  GetEngine().targetFrameRate = 60;
  // Only where the device has a review flow: a phone's store review, a desktop's store page.
  if (rateButton) rateButton->SetActive(Prefs().GetInt(keys::califi) == 0 && CanRate());
  CheckVozIa();
}

void FuncioButt::Play() {
  if (BtIni) BtIni->SetBool("Salida False", true);
  Invoke(&FuncioButt::SaltoSelectMod, 2);
}

void FuncioButt::SaltoSelectMod() {
  if (ModSelct) ModSelct->SetActive(true);
}

void FuncioButt::VolverInicio() {
  // A SaltoSelectMod still pending from Play would otherwise show the deck selection again over
  // the title.
  CancelInvoke();
  if (ModSelct) ModSelct->SetActive(false);
  if (BtIni) {
    BtIni->SetBool("Salida False", false);
    BtIni->Play("Vuelta");
  }
}

void FuncioButt::PlayState(const char* state) {
  if (ModosAni) ModosAni->Play(state);
}

void FuncioButt::ModSelectionDivertidoButton() { PlayState("selec_Divertido"); }
void FuncioButt::CancelDivertido() { PlayState("selec_Divertido_Cancel"); }
void FuncioButt::ModSelectionAtrevidoButton() { PlayState("Selec_Atrevido"); }
void FuncioButt::CancelAtrevido() { PlayState("Selec_Atrevido_Cancel"); }
void FuncioButt::CancelCaliente() { PlayState("Selec_Caliente_Cancel"); }
void FuncioButt::CancelSexu() { PlayState("Slec_Sexuales_Cancel"); }
void FuncioButt::ModSelectionParejasdoButton() { PlayState("Slec_Parejas"); }
void FuncioButt::CancelPareja() { PlayState("Slec_Parejas_Cancel"); }

// The names of the first two play operations cross over: JugarDivertido picks the Locos deck and
// JugarLocos the Divertido deck. The menu's cards are wired accordingly.
void FuncioButt::JugarDivertido() { modoSet = Word(mode::Locos); }
void FuncioButt::JugarLocos() { modoSet = Word(mode::Divertido); }
void FuncioButt::JugarSuaves() { modoSet = Word(mode::Suaves); }
void FuncioButt::JugarAtrevido() { modoSet = Word(mode::Atrevido); }
void FuncioButt::JugarPicantes() { modoSet = Word(mode::Picantes); }
void FuncioButt::PlaySexu() { modoSet = Word(mode::Sexuales); }
void FuncioButt::JugarCaliente() { modoSet = Word(mode::Caliente); }
void FuncioButt::AñadirJugar() { modoSet = Word(mode::Anadir); }
void FuncioButt::JugarMix() { modoSet = Word(mode::Mix); }

// A play operation must have run first; a modoSet that matches no word starts nothing. For Suaves
// the mode is written after kDeckLead, 10 seconds, and the scene loads kLoadDelay later, at 11.
// For Caliente the write is immediate and the load comes after 1.
void FuncioButt::CheckGoModo() {
  struct Later {
    int code;
    void (FuncioButt::*op)();
  };
  static const Later kLater[] = {
      {mode::Locos, &FuncioButt::SceneGameLocos},         {mode::Divertido, &FuncioButt::SceneGameDivertido},
      {mode::Suaves, &FuncioButt::SceneGameSuaves},       {mode::Atrevido, &FuncioButt::SceneGameAtrevido},
      {mode::Picantes, &FuncioButt::SceneGamePicantes},
  };
  for (const auto& l : kLater)
    if (modoSet == Word(l.code)) return Invoke(l.op, kDeckLead);
  for (int code : {mode::Sexuales, mode::Caliente, mode::Anadir})
    if (modoSet == Word(code)) return StoreModeAndLoad(code);
  if (modoSet == Word(mode::Mix)) Invoke(&FuncioButt::SceneGameMix, kDeckLead);
}

// The mode is stored before the load because the game scene reads it when it starts.
void FuncioButt::StoreModeAndLoad(int modeCode) {
  Prefs().SetInt(keys::Modo, modeCode);
  Invoke(&FuncioButt::LoadScene, kLoadDelay);
}

void FuncioButt::SceneGameLocos() { StoreModeAndLoad(mode::Locos); }
void FuncioButt::SceneGameDivertido() { StoreModeAndLoad(mode::Divertido); }
void FuncioButt::SceneGameSuaves() { StoreModeAndLoad(mode::Suaves); }
void FuncioButt::SceneGameAtrevido() { StoreModeAndLoad(mode::Atrevido); }
void FuncioButt::SceneGamePicantes() { StoreModeAndLoad(mode::Picantes); }
void FuncioButt::SceneGameMix() { StoreModeAndLoad(mode::Mix); }
void FuncioButt::SceneGameNormal() { StoreModeAndLoad(mode::Divertido); }
void FuncioButt::LoadScene() {
  engine::Log::Info("Abriendo el juego en el modo " + std::to_string(Prefs().GetInt(keys::Modo)));
  // The qualified name is needed: this class's own LoadScene, which takes no argument, hides the
  // inherited one.
  engine::Behaviour::LoadScene(scene::Game);
}

// The 2 seconds outlast the deck sheet's closing of 0.8, which DeckSheet::WriteOwn starts just
// before this call.
void FuncioButt::Añadir() { Invoke(&FuncioButt::DesactModSele, 2); }

void FuncioButt::DesactModSele() {
  if (DesacModSelection) DesacModSelection->SetActive(false);
  if (NumeroVoR) NumeroVoR->SetActive(true);
}

// Quick play goes round modoSet and CheckGoModo: it leads straight to the Divertido deck and
// leaves the stored name choice as it was.
void FuncioButt::ModSelectionNormalButton() {
  if (SelectMod) SelectMod->SetBool("SelectMod", true);
  Invoke(&FuncioButt::SceneGameNormal, kDeckLead);
}

void FuncioButt::OnConNOmbre() { Prefs().SetInt(keys::conName, 1); }
void FuncioButt::OfSInNombre() { Prefs().SetInt(keys::conName, 0); }

engine::Image* FuncioButt::VoicePicture() const {
  return boton ? boton->GetObject().GetInChildren<engine::Image>() : nullptr;
}

// The sprite on show decides which way the switch goes, not the stored value, so CheckVozIa must
// have set the picture first. Without a picture each call turns the voice on.
void FuncioButt::ActivarVozIa() {
  engine::Image* picture = VoicePicture();
  if (picture && picture->sprite == imagenNormal) {
    picture->sprite = imagenPresionada;
    Prefs().SetInt(keys::habla, 0);
    engine::Log::Info("Desactivo voz : " + std::to_string(Prefs().GetInt(keys::habla)));
  } else {
    if (picture) picture->sprite = imagenNormal;
    Prefs().SetInt(keys::habla, 1);
    engine::Log::Info("Activo voz : " + std::to_string(Prefs().GetInt(keys::habla)));
  }
}

void FuncioButt::CheckVozIa() {
  int habla = Prefs().GetInt(keys::habla);
  if (engine::Image* picture = VoicePicture()) picture->sprite = habla != 0 ? imagenNormal : imagenPresionada;
  // Where the device's language has no voice the button is hidden, but the stored choice stays as
  // it is.
  bool voiced = GetPlatform().device && HasVoice(CurrentLanguage(*GetPlatform().device));
  if (boton) boton->GetObject().SetActive(voiced);
  engine::Log::Info(" Habla es : " + std::to_string(habla));
}

void FuncioButt::SalirJuego() { GetEngine().Quit(); }

void FuncioButt::Open(const std::string& url) { OpenLink(*this, url); }

void FuncioButt::MostrarEnlace(const std::string& url) {
  if (!panelEnlace || !textoEnlace) return;
  textoEnlace->text = url;
  // Clears the result of an earlier copy, which would otherwise stand beside the new address.
  if (avisoEnlace) avisoEnlace->text = "";
  panelEnlace->SetActive(true);
}

void FuncioButt::CopiarEnlace() {
  if (!textoEnlace || textoEnlace->text.empty()) return;
  auto* clipboard = GetPlatform().clipboard;
  bool copied = clipboard && clipboard->SetText(textoEnlace->text);
  if (avisoEnlace) avisoEnlace->text = Translated(*this, copied ? "link.copied" : "link.notCopied");
}

void FuncioButt::OpenUrl() { Open(policyUrl); }
void FuncioButt::OpenUrlGameOne() { Open(otherGameOneUrl); }
void FuncioButt::OpenUrlGameTwo() { Open(otherGameTwoUrl); }

bool FuncioButt::CanRate() const { return reviewClient && reviewClient->Available(); }

void FuncioButt::Calificar() {
  if (!CanRate()) return;
  StartRoutine(ReviewFlow());
}

// A request that fails ends the routine with califi untouched, so the rating stays open for a
// later try. califi becomes 1 only after the flow was shown, and from then on Start hides the rate
// button.
engine::Routine FuncioButt::ReviewFlow() {
  co_await Wait(1);
  if (!reviewClient) co_return;
  engine::ReviewRequest request = co_await reviewClient->RequestReviewFlow();
  if (request.error != 0) {
    engine::Log::Error("ReviewErrorCode " + std::to_string(request.error));
    co_return;
  }
  m_ReviewInfo = request.handle;
  bool shown = co_await reviewClient->LaunchReviewFlow(*m_ReviewInfo);
  // The handle serves one launch and is dropped whether or not the store was shown.
  m_ReviewInfo.reset();
  // Nothing showed the store (no browser took its page): the page to copy, and the game is not rated.
  if (!shown) {
    MostrarEnlace(storePage);
    co_return;
  }
  Prefs().SetInt(keys::califi, 1);
}

void FuncioButt::likeAction() {
  if (likeparticule) likeparticule->Play();
}
