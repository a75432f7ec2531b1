#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {
class InputField;
class Label;
struct Sprite;
}  // namespace engine

// The couple quick editor: one input, a switch between the women's and the men's list, and a view of
// the chosen list, one name a line. It is on the screen twice, as a normal and a daring panel over the
// same lists. It writes the lists the other pages write, after their names, and keeps the slot of its
// last added name ("xprefM", "xprefH"); its counts are the names there are. It can also clear both
// lists at once.
class AñadirHyM : public engine::Behaviour {
 public:
  bool HyM = true;  // women chosen
  engine::InputField* inputextHyM = nullptr;
  engine::InputField* inputextHyMExtremo = nullptr;
  engine::Label* showTxt = nullptr;
  engine::Label* showtxtExtreme = nullptr;
  engine::Label* totalMujerNormal = nullptr;
  engine::Label* totalHombreNormal = nullptr;
  engine::Label* totalMujerExtremoP = nullptr;
  engine::Label* totalHombreExtremoP = nullptr;
  int xpresfM = 0, xpresfH = 0;  // the names of each list, as last shown
  std::string av, ar;  // the key last written, of a woman and of a man
  std::string infiString;
  std::shared_ptr<engine::Sprite> inputMu, inputHom, panelMu, panelHom;

  static constexpr double kCheckDelay = 10;
  static constexpr double kLoadDelay = 6;

  void Start() override;

  void AñadeMoH();
  void AñadeMoHExtremo();
  void MosMyHCreados();
  void EliminarMyH();
  void CambiarAMujer();
  void CambiarAHombre();
  void CheckIni();
  void ComproStado();
  void LoadSceneDivertido();
  void LoadSceneSexuales();
  void Jugar();

 private:
  engine::Object* Part(std::string_view name) const;
  void Añade(engine::InputField* input);
  void Look(bool women);
  void StoreLevelAndLoad(int level);
};
