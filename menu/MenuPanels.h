#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

// The panels that other parts of the game open from the main menu (the roster, the players' own truths
// and dares, the couples set-up, the custom prompt form, rating, problem report, sharing). A subsystem
// registers its panel once, at start-up (scenes/Scenes.cpp); every time the menu is built it builds each
// registered panel, hidden, and gives it an entry button. With nothing registered there is no button.
//
//   MenuPanels::Register({"roster", "panel.roster", "icons/players.svg", BuildRosterPanel});
//
// The builder makes the panel under `parent`, hidden, and returns its root object; the menu shows it when
// its entry button is tapped, and the panel hides itself with its own close control. The panel registered
// as "own" is also the one the menu opens after the players' own deck is chosen.
struct MenuPanel {
  std::string name;      // unique; a second registration under a name replaces the first
  std::string labelKey;  // the entry button's caption, a key of content/labels
  std::string icon;      // the entry button's picture, under assets/
  std::function<engine::Object&(engine::Object& parent)> build;
};

class MenuPanels {
 public:
  static inline constexpr std::string_view kOwnDeck = "own";

  static void Register(MenuPanel panel);
  static void Unregister(std::string_view name);
  static void Clear();
  // In the order of registration.
  static const std::vector<MenuPanel>& All();
  static const MenuPanel* Find(std::string_view name);
};
