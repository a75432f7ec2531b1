#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game-state/Keys.h"
#include "menu/FuncioButt.h"
#include "game-state/SceneIndex.h"
#include "tests/support/Harness.h"

inline Harness::Options Lang(std::string locale) {
  Harness::Options o;
  o.language = std::move(locale);
  return o;
}

// Scene 2 as an empty stand-in, so that the menu's tests see the load happen without running a game.
inline void StubGameScene(Harness& h) {
  h.GetEngine().Scenes().Register(scene::Game, [](engine::Scene& s) { s.Root().AddChild("Juego"); });
}

// The menu after its first frame; the one-time language panel is taken as already seen, and the question
// of the decks for adults as answered.
inline FuncioButt& LoadMenu(Harness& h) {
  if (h.Prefs().GetInt(keys::IdiomaIni) == 0) h.Prefs().SetInt(keys::IdiomaIni, 1);
  if (h.Prefs().GetInt(keys::mayores) == 0) h.Prefs().SetInt(keys::mayores, 1);
  StubGameScene(h);
  h.Load(scene::Menu);
  h.Frame();
  return *h.Find("Menu")->Get<FuncioButt>();
}

inline std::string Caption(Harness& h, std::string_view button) {
  engine::Object* o = h.Find(button);
  engine::Label* label = o ? engine::ButtonText(*o) : nullptr;
  return label ? label->text : "<no button " + std::string(button) + ">";
}

// From the title to the carousel: the start button leaves and the mode selection shows.
inline void OpenModeSelection(Harness& h) {
  h.Tap("Boton Jugar");
  h.AdvanceGame(2.5);
}

// Scrolls the carousel until the named card is the centred one, and lets it settle.
inline void CentreCard(Harness& h, std::string_view card) {
  engine::Object* c = h.Find(card);
  auto* bar = h.Get<engine::ScrollBar>("Barra Carrusel");
  std::size_t n = c->Parent()->Children().size();
  bar->SetValue(static_cast<float>(c->ChildIndex()) / static_cast<float>(n - 1));
  h.AdvanceGame(2);
}

// A scene of the test's own, run by the harness like any scene of the game.
inline constexpr int kMenuTestScene = 98;
inline engine::Scene& LoadOwnScene(Harness& h, std::function<void(engine::Scene&)> build) {
  h.GetEngine().Scenes().Register(kMenuTestScene, std::move(build));
  h.Load(kMenuTestScene);
  return h.Scene();
}
