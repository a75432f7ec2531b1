#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "players/AddRdata.h"
#include "players/AddVdata.h"
#include "players/AddVoR.h"
#include "players/AñadirVoR.h"
#include "players/OwnDeckPanel.h"
#include "tests/support/TestScene.h"

// The own deck's panel on a scene of its own, driven through the real event system.
class OwnDeckFixture {
 public:
  struct Setup {
    std::vector<std::string> truths, dares;  // already stored by the list editor, slots 1, 2, 3...
    std::string language = "en_US";
    bool render = false;
  };

  OwnDeckFixture() : OwnDeckFixture(Setup{}) {}
  explicit OwnDeckFixture(const Setup& s) : h(Options(s)) {
    for (const auto& t : s.truths) engine::NumberedList(h.Prefs(), keys::OwnTruths).Add(t);
    for (const auto& d : s.dares) engine::NumberedList(h.Prefs(), keys::OwnDares).Add(d);
  }

  // Opens the panel on the way to a game, as the deck sheet does: its play control counts in `played`.
  void Open() {
    Build();
    OpenOwnDeckToPlay(h.Scene(), [this] { ++played; });
    h.Frame();
  }
  // The same as its menu entry opens it.
  void OpenFromEntry() {
    Build();
    h.Find(kOwnDeckPanel)->SetActive(true);
    h.Frame();
  }
  void OpenQuick() {
    Open();
    h.Tap("Pestaña Rapido");
  }

  AddVoR& Editor() { return *h.Get<AddVoR>("Content Ui Retos"); }
  AñadirVoR& Quick() { return *h.Get<AñadirVoR>("Panel Rapido"); }
  static std::string Cell(VoR kind, int slot, int row) {
    return std::string(kind == VoR::Verdad ? "Content Verdades" : "Content Retos") + " item at (" +
           std::to_string(slot) + "," + std::to_string(row) + ")";
  }
  // The rows of a list on the screen, in the order they were made.
  std::vector<engine::Object*> Rows(VoR kind) {
    std::vector<engine::Object*> out;
    engine::Object* list = h.Find(kind == VoR::Verdad ? "Content Verdades" : "Content Retos");
    for (auto& child : list->Children())
      if (!child->IsDestroyed()) out.push_back(child.get());
    return out;
  }
  std::vector<std::string> RowTexts(VoR kind) {
    std::vector<std::string> out;
    for (engine::Object* row : Rows(kind)) {
      if (auto* v = row->Get<AddVdata>()) out.push_back(v->verdaUI->text);
      if (auto* r = row->Get<AddRdata>()) out.push_back(r->retoUI->text);
    }
    return out;
  }

  // Types into a field and taps its add control, as a player would.
  void Add(const char* field, const char* add, const std::string& text) {
    h.Tap(field);
    h.Type(text);
    h.Tap(add);
  }
  void AddTruth(const std::string& text) { Add("inputVerdad", "Añadir Verdad", text); }
  void AddDare(const std::string& text) { Add("inputReto", "Añadir Reto", text); }
  void QuickAdd(const std::string& text) { Add("Text Input", "Añadir Rapido", text); }

  bool Usable(const char* control) {
    auto* b = h.Get<engine::Button>(control);
    return b && b->IsUsable();
  }
  int Int(std::string_view key) { return h.Prefs().GetInt(key); }
  std::string Str(std::string_view key) { return h.Prefs().GetString(key); }

  Harness h;
  int played = 0;

 private:
  void Build() {
    LoadTestScene(h, [](engine::Scene& s) { BuildOwnDeckPanel(s.Root()); });
  }
  static Harness::Options Options(const Setup& s) {
    Harness::Options o;
    o.language = s.language;
    o.render = s.render;
    return o;
  }
};
