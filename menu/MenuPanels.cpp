/*
 * Keeps the list of registered panels in one process-wide vector, which the menu walks in order
 * each time it is built.
 */
#include "menu/MenuPanels.h"

#include <algorithm>

namespace {

// Being local to the function, the vector is created on first use, so registration works even
// during static initialisation.
std::vector<MenuPanel>& Registry() {
  static std::vector<MenuPanel> panels;
  return panels;
}

}  // namespace

void MenuPanels::Register(MenuPanel panel) {
  auto& all = Registry();
  auto it = std::find_if(all.begin(), all.end(), [&](const MenuPanel& p) { return p.name == panel.name; });
  // Replacing in place keeps the panel's position among the entry buttons.
  if (it != all.end()) *it = std::move(panel);
  else all.push_back(std::move(panel));
}

void MenuPanels::Unregister(std::string_view name) {
  std::erase_if(Registry(), [name](const MenuPanel& p) { return p.name == name; });
}

void MenuPanels::Clear() { Registry().clear(); }

const std::vector<MenuPanel>& MenuPanels::All() { return Registry(); }

// The pointer refers into the vector, so it is good only until the list next changes.
const MenuPanel* MenuPanels::Find(std::string_view name) {
  for (const auto& p : Registry())
    if (p.name == name) return &p;
  return nullptr;
}
