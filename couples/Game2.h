#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Audio.h"
#include "game-state/ContentFiles.h"
#include "game-state/PlayerLimits.h"

namespace engine {
class Animation;
class AudioSource;
class Button;
class Label;
class Object;
}  // namespace engine

class TextToSpeech;

// The couples round of scene 3: the men's names flash by until one stays, then the women's, and the pair
// takes a truth or a dare from the decks of the couples level in the game's language (English content
// for a language outside the eight). The round counter only counts up.
//
// As in the bottle game, the pair may pass once a round (a new prompt of the same kind), an entry tagged
// for contact or drinking is never dealt to a pair where one of the two sits it out, and with fresh
// prompts every entry comes up once before any comes up again. With reduced motion the names do not
// flash: each is revealed after a short wait.
//
// Roles: in a round with swapped roles the woman answers the truth and the man takes the dare; "any
// couple" (two teams) swaps every other round, and so do women and men when the group asks for it.
class Game2 : public engine::Behaviour {
 public:
  // Names and counters, read when the scene starts.
  std::vector<std::string> lastH, lastM;
  int xpresfH = 0, xpresfM = 0;
  int incre = 0;              // the cycle's cursor, one for both lists
  double timeToShot = 2;      // game time of the cycle's next name
  float shotBetw = 1;         // game seconds each name stays
  bool starH = false, starM = false;
  int RondaCount = 0;
  int GetModPareja = 0;

  engine::Label* Hombre = nullptr;
  engine::Label* Mujer = nullptr;
  engine::Label* Reto = nullptr;
  engine::Label* Verdad = nullptr;
  engine::Label* Ronda = nullptr;
  engine::Button* Inibutton = nullptr;
  engine::Object* VoRPanel = nullptr;
  engine::Animation* NullMenAni = nullptr;
  engine::Animation* NullWomanAni = nullptr;
  engine::Animation* MenNameAni = nullptr;
  engine::Animation* womanNameAni = nullptr;
  engine::Object* AniHombreNull = nullptr;
  engine::Object* AniMujerNull = nullptr;
  engine::AudioSource* outsound = nullptr;
  engine::AudioSource* outsound2 = nullptr;
  std::shared_ptr<engine::AudioClip> sonidoChangeName, sonidoFinal;

  // The 32 decks by name ("retosD", "verdadesIngleS"…) and their entries' tags, set by the scene; a
  // level other than 0 and 1 draws nothing.
  std::map<std::string, std::vector<std::string>> decks;
  std::map<std::string, std::vector<PromptTags>> tags;
  bool anyCouple = false;       // two teams instead of women and men, read when the scene starts
  bool alternate = false;       // the roles swap every other round
  bool quickReveal = false;     // reduced motion: no flashing names
  bool fresh = true;            // every entry once before any again
  LimitsBook limits;
  // Says the drawn sentence when the voice is on.
  TextToSpeech* textSSpeech = nullptr;

  static constexpr float kDrawMin = 15, kDrawMax = 20;  // game seconds of each name's draw
  static constexpr float kRevealSeconds = 1.2f;          // each name's wait with reduced motion
  static constexpr double kPickDelay = 0.5;

  void Start() override;
  void Update() override;

  void IniciarH();
  void IniciarHombre();
  void GenerarHOMBRES();
  void IniciarMujer();
  void GeneradorMUJERES();
  void GENERARverdad();
  void GENERARretos();
  void SalirButton();

  // Whether this round's roles are swapped: the woman (the first team) answers, the man (the second) acts.
  bool Swapped() const { return alternate && RondaCount % 2 == 0; }
  // A new prompt in place of the one shown, of the same kind, once a round; false when there is none.
  bool Pasar(DeckKind kind);
  bool CanPass() const { return RondaCount > 0 && passedIn_ != RondaCount; }
  // The entry of each kind last shown, -1 for none.
  int ShownEntry(DeckKind kind) const { return kind == DeckKind::Truth ? shownTruth_ : shownDare_; }

 private:
  bool Generar(bool truth, int avoid = -1);
  void Cycle(const std::vector<std::string>& names, engine::Label* label);
  void Reveal(const std::vector<std::string>& names, engine::Label* label);
  bool hablar_ = false;
  int passedIn_ = -1;
  int shownTruth_ = -1, shownDare_ = -1;
};
