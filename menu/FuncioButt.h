#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Object;
class ParticleEffect;
class Review;
struct Sprite;
}  // namespace engine

// The main menu's controller: first-start defaults, the back key, the start button, the mode selection,
// the play operations that store the deck under "Modo" and open the bottle game, the name choice, the
// voice switch, the links, the rating request and leaving the app.
class FuncioButt : public engine::Behaviour {
 public:
  engine::Animator* BtIni = nullptr;     // the start button; "Salida False" plays its exit
  engine::Animator* ModosAni = nullptr;  // the mode selection's states
  engine::Object* ModSelct = nullptr;
  engine::Animator* SelectMod = nullptr;  // quick play; "SelectMod" plays it
  engine::Object* DesacModSelection = nullptr;
  engine::Object* NumeroVoR = nullptr;   // the players' own truths and dares
  engine::Object* salirPanel = nullptr;
  // Told when no browser takes a link: the address, a copy control and what the copy did.
  engine::Object* panelEnlace = nullptr;
  engine::Label* textoEnlace = nullptr;
  engine::Label* avisoEnlace = nullptr;
  engine::Object* rateButton = nullptr;
  std::string modoSet;                   // the deck of the last play control; empty until one is used
  std::shared_ptr<engine::Sprite> imagenNormal;      // voice on
  std::shared_ptr<engine::Sprite> imagenPresionada;  // voice off
  engine::Button* boton = nullptr;       // the voice button
  engine::ParticleEffect* likeparticule = nullptr;
  // Configured addresses.
  std::string policyUrl, otherGameOneUrl, otherGameTwoUrl, storePage;

  engine::Review* reviewClient = nullptr;
  std::optional<int> m_ReviewInfo;

  void Awake() override;
  void Start() override;

  void Play();
  void SaltoSelectMod();
  // From the deck carousel back to the title and its quick play.
  void VolverInicio();
  void ModSelectionDivertidoButton();
  void CancelDivertido();
  void ModSelectionAtrevidoButton();
  void CancelAtrevido();
  void CancelCaliente();
  void CancelSexu();
  void ModSelectionParejasdoButton();
  void CancelPareja();

  void JugarDivertido();
  void JugarLocos();
  void JugarSuaves();
  void JugarAtrevido();
  void JugarPicantes();
  void PlaySexu();
  void JugarCaliente();
  void AñadirJugar();
  void JugarMix();
  void CheckGoModo();

  void SceneGameLocos();
  void SceneGameDivertido();
  void SceneGameSuaves();
  void SceneGameAtrevido();
  void SceneGamePicantes();
  void SceneGameMix();
  void SceneGameNormal();
  void LoadScene();

  void Añadir();
  void DesactModSele();
  void ModSelectionNormalButton();
  void OnConNOmbre();
  void OfSInNombre();
  void ActivarVozIa();
  void CheckVozIa();

  void SalirJuego();
  void OpenUrl();
  void OpenUrlGameOne();
  void OpenUrlGameTwo();
  // Asks for the store's review where the device has a review flow; elsewhere does nothing.
  void Calificar();
  void likeAction();
  void CopiarEnlace();
  // The copy-the-link panel, for a link no browser took.
  void MostrarEnlace(const std::string& url);
  bool CanRate() const;

  // Seconds from CheckGoModo to the write of "Modo" for the decks that take their time.
  static constexpr double kDeckLead = 10;
  static constexpr double kLoadDelay = 1;

 private:
  void PlayState(const char* state);
  void StoreModeAndLoad(int modeCode);
  void Open(const std::string& url);
  engine::Image* VoicePicture() const;
  engine::Routine ReviewFlow();
};
