#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Object;
class Scene;
}  // namespace engine

class AddMyH;
class AdultsOnly;
class AñadirHyM;
class ComproPlay;
class InputPareja;

// The couples panel's root object.
inline constexpr const char* kCouplesPanel = "Panel Parejas";

// The couples panel of the menu: three pages (the name lists, the quick lists, the set-up with the
// couples' own prompts) and the level the round will be played at.
class CouplesPanel : public engine::Behaviour {
 public:
  enum Page { Names = 0, Quick = 1, Setup = 2 };

  std::vector<engine::Object*> pages;
  std::vector<engine::Button*> tabs;
  engine::Button* normalChip = nullptr;
  engine::Button* daringChip = nullptr;
  engine::Object* levelRow = nullptr;
  engine::Object* quickNormal = nullptr;   // the quick editor's normal panel
  engine::Object* quickDaring = nullptr;   // and its daring one
  AddMyH* editor = nullptr;
  AñadirHyM* quick = nullptr;
  InputPareja* setup = nullptr;
  ComproPlay* check = nullptr;
  AdultsOnly* adults = nullptr;  // asks before the daring level, as before the bold decks
  int level = 0;
  int page = Names;
  std::optional<int> openAt;  // the level asked for by whoever opened the panel

  void OnEnable() override;
  void ShowPage(int which);
  void SetLevel(int value);
  // The level as the players choose it: the daring one only once the group said it is 18 or older.
  void ChooseLevel(int value);
  // The name lists' play control: the round at the chosen level.
  void Jugar();
};

// The couples panel, hidden, for the menu to register. Its root is kCouplesPanel.
engine::Object& BuildCouplesPanel(engine::Object& parent);

// Opens the couples panel of the scene on its name lists, set to play at `level`; false when the scene
// has none.
bool OpenCouplesToPlay(engine::Scene& scene, int level);
