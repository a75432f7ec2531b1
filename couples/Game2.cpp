#include "couples/Game2.h"

#include <algorithm>

#include "bottle/FreshPrompts.h"
#include "bottle/TextToSpeech.h"
#include "couples/CoupleDecks.h"
#include "couples/CoupleSentences.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"
#include "game-state/RoundWord.h"
#include "game-state/SceneIndex.h"
#include "game-state/StoredLimits.h"

namespace {

void Play(engine::Animation* a) {
  if (a) a->Play();
}
void Stop(engine::Animation* a) {
  if (a) a->Stop();
}
void Show(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}
void Usable(engine::Button* b, bool usable) {
  if (b) b->interactable = usable;
}

// The couples decks keep their draw history apart from the bottle game's.
constexpr const char* kBagName = "Parejas";

PlayerLimits Both(const PlayerLimits& a, const PlayerLimits& b) {
  return {a.noTouch || b.noTouch, a.noDrink || b.noDrink};
}

}  // namespace

void Game2::Start() {
  GetEngine().keepScreenAwake = true;
  if (outsound) outsound->clip = sonidoChangeName;
  if (outsound2) outsound2->clip = sonidoFinal;
  // The names in slot order, through the lists' bounds (slots, entries, the name length): the store may
  // hold counters and names that no editor wrote. An entry count larger than the names found would leave
  // empty places to draw, so each list keeps only the places it filled.
  auto load = [this](const engine::ListKeys& which, int& top, std::vector<std::string>& into) {
    engine::NumberedList list(Prefs(), which);
    top = list.TopSlot();
    into = list.ReadArray();
    into.erase(std::find(into.begin(), into.end(), std::string()), into.end());
    incre = static_cast<int>(into.size());
  };
  load(keys::Men, xpresfH, lastH);
  // The cursor is not rewound after the women: the first cycle starts where their loading ended.
  load(keys::Women, xpresfM, lastM);
  Stop(NullMenAni);
  Stop(NullWomanAni);
  GetModPareja = Prefs().GetInt(keys::ModParejas);
  hablar_ = Prefs().GetInt(keys::habla) == 1;
  anyCouple = Prefs().GetInt(keys::tipoPareja) == 1;
  alternate = anyCouple || Prefs().GetInt(keys::alternarPareja) == 1;
  quickReveal = engine::Theme::Current().reduceMotion;
  fresh = Prefs().GetInt(keys::repite) != 1;
  limits = LimitsBook::Read(Prefs());
  Show(AniMujerNull, true);
  Show(AniHombreNull, true);
  Usable(Inibutton, true);
  Show(VoRPanel, false);
}

// The next due time counts from now, so a late frame brings no burst of names. Reaching the end
// only rewinds: with two names and shotBetw 1 they show at 0 s and 1 s, nothing changes at 2 s,
// and the first returns at 3 s.
void Game2::Cycle(const std::vector<std::string>& names, engine::Label* label) {
  if (incre < static_cast<int>(names.size())) {
    if (label) label->text = names[static_cast<std::size_t>(incre)];
    if (outsound) outsound->Play();
    ++incre;
  } else {
    incre = 0;
  }
  timeToShot = Clock().Time() + shotBetw;
}

void Game2::Reveal(const std::vector<std::string>& names, engine::Label* label) {
  if (!names.empty() && label) label->text = names[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(names.size())))];
}

void Game2::Update() {
  if (quickReveal) {
    // No flashing: the names are revealed when their draw ends; a sleeping loop wakes for it.
    return;
  }
  if (starH && Clock().Time() >= timeToShot) Cycle(lastH, Hombre);
  if (starM && Clock().Time() >= timeToShot) Cycle(lastM, Mujer);
  // The next name flashes on game time: a sleeping loop wakes for it.
  if ((starH || starM) && Clock().timeScale > 0) GetEngine().WakeWithin((timeToShot - Clock().Time()) / Clock().timeScale);
}

void Game2::IniciarH() {
  float t1 = quickReveal ? kRevealSeconds : Rand().Range(kDrawMin, kDrawMax);
  if (Hombre) Hombre->text = "?";
  if (Mujer) Mujer->text = "?";
  Play(NullMenAni);
  Show(AniMujerNull, true);
  Show(AniHombreNull, true);
  ++RondaCount;
  shownTruth_ = shownDare_ = -1;
  stored::CountOne(Prefs(), keys::Rounds);
  if (const char* word = RoundWord(ContentLanguage(CurrentLanguage(*GetPlatform().device))); word && Ronda)
    Ronda->text = word + std::to_string(RondaCount);
  Usable(Inibutton, false);
  Show(VoRPanel, false);
  Invoke(&Game2::IniciarHombre, t1);
  starH = true;
  starM = false;
}

void Game2::IniciarHombre() {
  float t2 = quickReveal ? kRevealSeconds : Rand().Range(kDrawMin, kDrawMax);
  if (quickReveal) Reveal(lastH, Hombre);
  Stop(NullMenAni);
  Play(NullWomanAni);
  Invoke(&Game2::GenerarHOMBRES, kPickDelay);
  Invoke(&Game2::IniciarMujer, t2);
  starH = false;
  starM = true;
}

// The women's names are already flashing when this runs, so the rewind sends their cycle back to
// the first name.
void Game2::GenerarHOMBRES() {
  if (outsound2) outsound2->Play();
  Play(MenNameAni);
  incre = 0;
}

void Game2::IniciarMujer() {
  if (quickReveal) Reveal(lastM, Mujer);
  starH = false;
  starM = false;
  Stop(NullWomanAni);
  Stop(NullMenAni);
  Invoke(&Game2::GeneradorMUJERES, kPickDelay);
  Show(VoRPanel, true);
  engine::Log::Info("Pareja de la ronda " + std::to_string(RondaCount) + ": " + (Hombre ? Hombre->text : "") + " y " +
                    (Mujer ? Mujer->text : ""));
}

void Game2::GeneradorMUJERES() {
  if (outsound2) outsound2->Play();
  Play(womanNameAni);
  incre = 0;
}

void Game2::GENERARverdad() { Generar(true); }
void Game2::GENERARretos() { Generar(false); }

bool Game2::Generar(bool truth, int avoid) {
  GameLanguage shownIn = CurrentLanguage(*GetPlatform().device);
  GameLanguage language = ContentLanguage(shownIn);
  int set = CoupleContentSet(GetModPareja);
  DeckKind kind = truth ? DeckKind::Truth : DeckKind::Dare;
  std::string name = set < 0 ? std::string() : CouplesDeckName(kind, set, language);
  auto it = set < 0 ? decks.end() : decks.find(name);
  engine::Label* target = truth ? Verdad : Reto;
  bool shownNew = false;
  if (it != decks.end() && !it->second.empty() && target) {
    const auto& deck = it->second;
    std::string man = Hombre ? Hombre->text : "", woman = Mujer ? Mujer->text : "";
    PlayerLimits pair = Both(limits.For(man), limits.For(woman));
    std::optional<int> entry;
    if (!fresh && !pair.Any() && avoid < 0) {
      // The last non-empty entry among the first c.
      int c = Rand().Range(1, static_cast<int>(deck.size()) + 1);
      for (int i = 0; i < c; ++i)
        if (!deck[static_cast<std::size_t>(i)].empty()) entry = i;
    } else {
      DrawRule rule;
      rule.hi = static_cast<int>(deck.size());
      rule.skipEmpty = true;
      auto t = tags.find(name);
      rule.tags = t == tags.end() ? nullptr : &t->second;
      rule.limits = pair;
      rule.fresh = fresh;
      rule.avoid = avoid;
      rule.shift = 1;  // the number is drawn from 1 on, as without a history
      entry = DrawEntry(Rand(), Prefs(), kBagName + name, deck, rule);
    }
    if (entry) {
      const std::string& text = deck[static_cast<std::size_t>(*entry)];
      bool swapped = Swapped();
      // The truth is asked of the man and the dare taken by the woman, unless the roles are swapped.
      std::string shown = truth ? TruthSentence(swapped ? woman : man, text, swapped ? man : woman, language)
                                : DareSentence(swapped ? man : woman, text, swapped ? woman : man);
      (truth ? shownTruth_ : shownDare_) = *entry;
      target->text = shown;
      shownNew = true;
      engine::Log::Info((truth ? "Verdad: " : "Reto: ") + shown);
      if (hablar_ && textSSpeech) textSSpeech->MakeCharacterSpeak(shown);
    }
  }
  Usable(Inibutton, true);
  return shownNew;
}

bool Game2::Pasar(DeckKind kind) {
  int shown = ShownEntry(kind);
  if (!CanPass() || shown < 0) return false;
  passedIn_ = RondaCount;
  engine::Log::Info(std::string(kind == DeckKind::Dare ? "Paso el reto" : "Paso la verdad") + " de la ronda " +
                    std::to_string(RondaCount));
  return Generar(kind == DeckKind::Truth, shown);
}

void Game2::SalirButton() { LoadScene(scene::Menu); }
