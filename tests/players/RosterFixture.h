#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "players/RosterPanel.h"
#include "players/itenData.h"
#include "players/playersBottle.h"
#include "tests/support/TestScene.h"

// The roster panel open on a scene of its own, driven through the real event system.
class RosterFixture {
 public:
  struct Setup {
    std::vector<std::string> stored;  // names already in the roster, slots 1, 2, 3...
    std::string language = "en_US";
    bool render = false;  // photos are captures of drawn frames
  };

  RosterFixture() : RosterFixture(Setup{}) {}
  explicit RosterFixture(const Setup& s) : h(Options(s)) {
    for (const std::string& name : s.stored) engine::NumberedList(h.Prefs(), keys::Roster).Add(name);
  }

  // Builds the panel and opens it on the way to a game, as the deck sheet does: its play control counts
  // in `played`.
  void Open() {
    Build();
    OpenRosterToPlay(h.Scene(), [this] { ++played; });
    h.Frame();
  }
  // The same as its menu entry opens it: no game waits for its play control.
  void OpenFromEntry() {
    Build();
    h.Find(kRosterPanel)->SetActive(true);
    h.Frame();
  }

  playersBottle& Editor() { return *h.Get<playersBottle>("Content PlayersBotella"); }
  static std::string Cell(int column, int row) {
    return "Content PlayersBotella item at (" + std::to_string(column) + "," + std::to_string(row) + ")";
  }
  itenData* Row(int column, int row) { return h.Get<itenData>(Cell(column, row)); }

  // Types a name into the field and taps the add control, as a player would.
  void Add(const std::string& name) {
    h.Tap("inputPlayers");
    h.Type(name);
    h.Tap("Añadir Jugador");
  }
  bool Usable(const char* control) {
    auto* b = h.Get<engine::Button>(control);
    return b && b->IsUsable();
  }
  std::string Counter() { return h.Text("totalPlayers"); }
  int Int(std::string_view key) { return h.Prefs().GetInt(key); }
  // Game time in frames of a quarter second, for runs that draw every frame.
  void Pass(double seconds) {
    for (double left = seconds; left > 1e-9; left -= 0.25) h.Frame(std::min(0.25, left));
  }

  Harness h;
  int played = 0;

 private:
  void Build() {
    LoadTestScene(h, [](engine::Scene& s) { BuildRosterPanel(s.Root()); });
  }
  static Harness::Options Options(const Setup& s) {
    Harness::Options o;
    o.language = s.language;
    o.render = s.render;
    return o;
  }
};
