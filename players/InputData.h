#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "players/PromptDefaults.h"

namespace engine {
class Button;
class InputField;
class Label;
class Object;
}  // namespace engine

// The custom prompt form: a dares panel, then a truths panel, each with 1 to 10 entry fields and 15
// prompt slots whose placeholders show default texts for the stored mode code and the device language.
// Accepted entries are stored under "Reto" + k and "Veto" + k and also join the own deck through the list
// editor's add, so that they can be played; the slots are stored under "RetoP" + k and "VerdadP" + k.
// Arrays hold the numbered fields: iR[0] is iR1, Robj[0] is R1obj, PRP[0] is PRP1.
class InputData : public engine::Behaviour {
 public:
  static constexpr int kEntries = 10;
  static constexpr double kSetDelay = 6;    // game seconds from the defaults to the placeholders
  static constexpr double kLeaveDelay = 4;  // game seconds the last confirmation shows before the menu

  int Nretos = 1, Nverdades = 1;
  std::array<engine::InputField*, kEntries> iR{}, iV{};
  std::array<engine::Object*, kEntries> Robj{}, Vobj{};
  engine::Label* NumeroRetos = nullptr;
  engine::Label* NumeroVerdades = nullptr;
  engine::Button* ButtonRetosMenos = nullptr;
  engine::Button* ButtonRetosMas = nullptr;
  engine::Button* ButtonVerdadesMenos = nullptr;
  engine::Button* ButtonVerdadesMas = nullptr;
  engine::Object* RetoInterfa = nullptr;
  engine::Object* VerdaInterfa = nullptr;
  std::array<std::string, kPromptSlots> R, V;
  std::array<engine::InputField*, kPromptSlots> iRP{}, iVP{};
  std::array<engine::Label*, kPromptSlots> PRP{}, PVP{};
  int GetMod = 0;
  int IniCountF = 0;

  // Beyond the form's own parts: where the default texts are read from, a line that says what joined the
  // own deck, and the two confirmation controls.
  std::string contentDir;
  engine::Label* aviso = nullptr;
  engine::Button* confirmarRetos = nullptr;
  engine::Button* confirmarVerdades = nullptr;

  // Each opening of the form: steps of the opening, the defaults, the placeholders 6 s later.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetDefoulRoV();
  void SeteoValue();
  void MasRetos() { ++Nretos; }
  void MenosRetos() { --Nretos; }
  void MasVerdades() { ++Nverdades; }
  void MenosVerdades() { --Nverdades; }
  void GenerarLisVoR();
  void AñadirRetos();
  void AñdirVerdades();

 private:
  void MostrarFilas();
  void Volver();
  bool leaving_ = false;
};

// The form as a panel, hidden, under `parent`, reading its defaults from `contentDir`.
engine::Object& BuildPromptFormPanel(engine::Object& parent, const std::string& contentDir);
engine::Object& BuildPromptFormPanel(engine::Object& parent);
inline constexpr const char* kPromptFormPanel = "Panel Formulario";
