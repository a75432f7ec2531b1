#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bottle/GetData.h"
#include "bottle/GetbotteP.h"
#include "bottle/ObjGiro.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "players/finRondas.h"
#include "game-state/SceneIndex.h"
#include "tests/support/Harness.h"

// The bottle scene with a roster, a deck and a round limit, and the steps of a turn.
class BottleGame {
 public:
  struct Setup {
    std::vector<std::string> players;  // empty: nameless play
    int mode = 1;
    int rounds = 10;
    int vibrate = 1;
    int voice = 0;
    std::string language = "en_US";
    bool named = true;
    std::uint64_t seed = 7;
    std::function<void(engine::PreferenceStore&)> plant;  // last writes before the scene starts
    bool render = false;                                  // draw every frame (pictures of the screen)
  };

  explicit BottleGame(const Setup& s) : h({s.language, s.seed, s.render}) { Start(s); }
  BottleGame() : BottleGame(Setup{}) {}

  void Start(const Setup& s) {
    auto& p = h.Prefs();
    p.SetInt(keys::Modo, s.mode);
    p.SetInt(keys::Rondasf, s.rounds);
    p.SetInt(keys::vivrate, s.vibrate);
    p.SetInt(keys::habla, s.voice);
    p.SetInt(keys::conName, s.named && !s.players.empty() ? 1 : 0);
    for (std::size_t i = 0; i < s.players.size(); ++i) p.SetString("j" + std::to_string(i + 1), s.players[i]);
    p.SetInt(keys::playerb, static_cast<int>(s.players.size()));
    p.SetInt(keys::playercount, static_cast<int>(s.players.size()));
    // The rules were read in earlier games.
    p.SetInt(keys::ReglaSin, 2);
    p.SetInt(keys::ReglaCon, 2);
    p.SetInt(keys::mayores, 1);  // and the group said it is of age
    if (s.plant) s.plant(p);
    h.Load(scene::Game);
    h.Frame();  // the clock component turns the game clock to four times real time
  }

  ObjGiro& Bottle() { return *h.Get<ObjGiro>("Botella Principal 2"); }
  GetData& Bank() { return *h.Get<GetData>("InputData"); }
  GetbotteP& Seating() { return *h.Get<GetbotteP>("Obj sprite contenedor"); }
  finRondas& End() { return *h.Get<finRondas>("Control de rondas"); }

  // Spins and waits for the stop (20 game seconds).
  void SpinToStop() {
    h.Tap("Button Girar");
    h.AdvanceGame(20.05);
  }
  // Spins and waits until the choice panel is open.
  void SpinToChoice() {
    SpinToStop();
    h.AdvanceGame(15.05);
  }
  void Truth() { h.Tap("Button Verdad"); }
  void Dare() { h.Tap("Button Reto"); }
  // A whole turn with the player's own choice; returns the text that was shown.
  std::string Turn(bool truth, bool done) {
    SpinToChoice();
    truth ? Truth() : Dare();
    std::string shown = h.Text(truth ? "Verdad" : "Reto");
    TapIn(truth ? "Panel Verdad" : "Panel Reto", done ? "Button Cumplido" : "Button No Cumplido");
    if (!done && h.Visible("Panel Perdiste")) h.TapIn("Panel Perdiste", "Button Ok");  // the forfeit is taken
    return shown;
  }
  bool TapIn(const std::string& panel, const std::string& control) { return h.TapIn(panel, control); }

  Harness h;
};
