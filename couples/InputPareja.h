#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class InputField;
class Label;
class Object;
}  // namespace engine

struct CouplePresets;

// The couples set-up screen: on its names panel the players choose how many women and men play (3 to
// 10 each) and type their names; once both lists are accepted the prompts panel offers 15 dare and 15
// truth slots, each showing a preset fragment of the couples level and language as its placeholder.
// Saving stores each slot (the typed text, else its preset) and the play action opens scene 2.
//
// The names are those of the couple lists: the names panel shows the first ten of each list, and the
// names accepted take the places of the ones shown (names taken off the panel leave the list, new ones
// join it), so that the lists and quick pages see them too.
class InputPareja : public engine::Behaviour {
 public:
  static constexpr int kMinCount = 3, kMaxCount = 10, kSlots = 15;

  int Nmujeres = kMinCount, Nhombres = kMinCount;
  std::array<engine::InputField*, kMaxCount> M{}, H{};      // M1 … M10, H1 … H10
  std::array<engine::Object*, kMaxCount> Mobj{}, Hobj{};    // M1obj … M10obj, H1obj … H10obj
  engine::Label* NumMujer = nullptr;
  engine::Label* NumHombre = nullptr;
  engine::Button* ButtonMujeresMenos = nullptr;
  engine::Button* ButtonMujeresMas = nullptr;
  engine::Button* ButtonHombresMenos = nullptr;
  engine::Button* ButtonHombresMas = nullptr;
  bool MU = false, HO = false;
  engine::Object* AñadirHombreMujer = nullptr;  // the names panel
  engine::Object* AñadirRyV = nullptr;          // the prompts panel
  int GetModPareja = 0;
  std::array<std::string, kSlots> R;  // R1 … R15
  std::array<std::string, kSlots> V;  // VI1, V2 … V15
  std::array<engine::InputField*, kSlots> iRP{}, iVP{};
  std::array<engine::Label*, kSlots> PRP{}, PVP{};

  // The preset table, set by the scene.
  const CouplePresets* presets = nullptr;

  void Start() override;
  void Update() override;

  void ComproIDoyDificul();
  // Fills the names panel from the lists; nothing while the prompts panel is shown.
  void MostrarNombres();
  void MasMujeres();
  void MenosMujeres();
  void MasHombres();
  void MenosHombres();
  void GenerarLisHoM();
  void AñadirMujeresHombres();
  void IniciarGameParejas();
  void SetPreParejaVyR();
  void LoadScene();

  // The keys of dare and truth slot n (1 to 15).
  static std::string DareKey(int n);
  static std::string TruthKey(int n);

 private:
  std::vector<int> slotsM_, slotsH_;  // the list slots of the names shown, in field order
};
