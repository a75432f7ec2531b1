#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {
class InputField;
class Label;
class Object;
class ScrollView;
struct Sprite;
}  // namespace engine

// The quick editor of the players' own truths and dares: one field, a switch between truths and dares,
// one view of the current kind's entries and a clear-all. It shows and adds to the same deck as the list
// tab, through the list tab's add, so that neither tab can write over what the other holds. Names it looks
// for are found in its own panel.
class AñadirVoR : public engine::Behaviour {
 public:
  static constexpr double kCheckDelay = 10;  // game seconds from CheckIni to the look of the current kind

  engine::InputField* inputext = nullptr;  // on "Text Input"
  bool VoR = true;                         // true: truths
  engine::Label* showTxt = nullptr;
  int xpresfV = 0, xpresfR = 0;
  std::string av = "V ", ar = "R ";
  std::string infiString;
  std::shared_ptr<engine::Sprite> inputVerdad, inputReto, panelVerd, panelReto;

  // Beyond the editor's own parts: the view's scroll view, which grows with its text, and a note shown
  // while the view is empty.
  engine::ScrollView* scroll = nullptr;
  engine::Object* emptyNote = nullptr;
  engine::Object* fullNote = nullptr;  // shown while the current kind's list is full
  // The rest of a kind's look (colours), applied with its pictures; true: truths.
  std::function<void(bool)> aspecto;

  void Start() override { CheckIni(); }

  void AñadeVoR();
  void MosVoRCreados();
  void EliminarV();
  void CambiarAVerdad();
  void CambiarAReto();
  void CheckIni();
  void Jugar() {}

 private:
  void AplicarAspecto();
  engine::Object* Part(std::string_view name) const;
};
