#pragma once

#include <map>
#include <string>
#include <vector>

#include "couples/AddMyH.h"
#include "couples/AnadirHyM.h"
#include "couples/CoupleDecks.h"
#include "couples/CouplesPanel.h"
#include "couples/Game2.h"
#include "couples/InputPareja.h"
#include "couples/dataHbutton.h"
#include "couples/dataMbutton.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-state/SceneIndex.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/support/Harness.h"

inline Harness::Options CouplesOptions(std::string locale, std::uint64_t seed = 3, bool render = false) {
  Harness::Options o;
  o.language = std::move(locale);
  o.seed = seed;
  o.render = render;
  return o;
}

// Stores the names as the list editor would: slots 1, 2, 3… with their top slots and entry counts.
inline void StoreCouples(Harness& h, const std::vector<std::string>& women, const std::vector<std::string>& men) {
  for (const auto& w : women) engine::NumberedList(h.Prefs(), keys::Women).Add(w);
  for (const auto& m : men) engine::NumberedList(h.Prefs(), keys::Men).Add(m);
}

// The couples round of scene 3, and the steps of a round on the game clock.
class CouplesRound {
 public:
  struct Setup {
    std::vector<std::string> women = {"Ana"};
    std::vector<std::string> men = {"Juan"};
    int level = 0;
    std::string language = "en_US";
    int voice = 0;
    std::uint64_t seed = 3;
    bool render = false;  // each frame drawn offscreen
  };

  explicit CouplesRound(const Setup& s) : h(CouplesOptions(s.language, s.seed, s.render)) {
    StoreCouples(h, s.women, s.men);
    h.Prefs().SetInt(keys::mayores, 1);  // the adults' question taken as answered, as the menu's tests do
    h.Prefs().SetInt(keys::ModParejas, s.level);
    h.Prefs().SetInt(keys::habla, s.voice);
    h.Load(scene::Couples);
    h.Frame();  // the clock component turns the game clock to four times real time
  }
  CouplesRound() : CouplesRound(Setup{}) {}

  Game2& Game() { return *h.Get<Game2>("Game2"); }
  // Sets the decks of the round's language and level to these, for draws that show a known entry.
  void Decks(const std::map<std::string, std::vector<std::string>>& decks) { Game().decks = decks; }
  // A whole draw with both names at their longest: the start, 20 s for the man, 20 s for the woman.
  void DrawPair() {
    h.Rand().Script({20, 20});
    h.Tap("Button Sortear");
    h.AdvanceGame(20.05);
    h.AdvanceGame(20.6);
  }
  bool StartUsable() { return h.Get<engine::Button>("Button Sortear")->IsUsable(); }

  Harness h;
};

// The menu with its couples panel open on one of its pages.
class CouplesMenu {
 public:
  explicit CouplesMenu(std::string language = "en_US") : h(CouplesOptions(std::move(language))) {}

  void Open(int page = CouplesPanel::Names) {
    LoadMenu(h);
    h.Find(kCouplesPanel)->SetActive(true);
    h.Frames(2);
    if (page != CouplesPanel::Names) Panel().ShowPage(page);
    h.AdvanceGame(1);
  }
  CouplesPanel& Panel() { return *h.Get<CouplesPanel>(kCouplesPanel); }
  AddMyH& Editor() { return *h.Get<AddMyH>(AddMyH::kObjectName); }
  AñadirHyM& Quick() { return *h.Get<AñadirHyM>("AñadirHyM"); }
  InputPareja& Setup() { return *h.Get<InputPareja>("InputPareja"); }

  // Taps a control of the couples panel: the own-deck editor in the same menu has controls of the same
  // names ("Text Input", "Añadir Rapido").
  bool Tap(const std::string& control) {
    engine::Object* own = In(control);
    return own ? h.Tap(own) : h.Tap(control);
  }
  // An object of the couples panel by name, else of the scene; its label's text.
  engine::Object* In(const std::string& name) {
    engine::Object* panel = h.Find(kCouplesPanel);
    return panel ? panel->Find(name) : nullptr;
  }
  std::string Text(const std::string& name) {
    engine::Object* o = In(name);
    auto* label = o ? o->Get<engine::Label>() : nullptr;
    return label ? label->text : h.Text(name);
  }
  void TypeInto(const std::string& field, const std::string& text) {
    Tap(field);
    h.Type(text);
  }
  void AddWoman(const std::string& name) {
    TypeInto("inputM", name);
    h.Tap("Añadir Mujer");
  }
  void AddMan(const std::string& name) {
    TypeInto("inputH", name);
    h.Tap("Añadir Hombre");
  }
  // The names the list editor's rows show, by list, in slot order.
  std::vector<std::string> Rows(bool women) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto& child : h.Find(AddMyH::kObjectName)->Children()) {
      if (child->IsDestroyed()) continue;
      if (auto* w = child->Get<dataMbutton>(); w && women) rows.push_back({w->key, w->mDataStri});
      if (auto* m = child->Get<dataHbutton>(); m && !women) rows.push_back({m->key, m->hDataStri});
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return std::stoi(a.first.substr(1)) < std::stoi(b.first.substr(1));
    });
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  engine::Object* RowOf(const std::string& key) {
    for (auto& child : h.Find(AddMyH::kObjectName)->Children()) {
      if (child->IsDestroyed()) continue;
      if (auto* w = child->Get<dataMbutton>(); w && w->key == key) return child.get();
      if (auto* m = child->Get<dataHbutton>(); m && m->key == key) return child.get();
    }
    return nullptr;
  }
  bool Usable(const std::string& control) {
    auto* b = h.Get<engine::Button>(control);
    return b && b->IsUsable();
  }
  int Int(std::string_view key) { return h.Prefs().GetInt(key); }
  std::string Str(const std::string& key) { return h.Prefs().GetString(key); }

  Harness h;
};
