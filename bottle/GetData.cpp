#include "bottle/GetData.h"

#include "bottle/ObjGiro.h"
#include "bottle/retotext.h"
#include "bottle/verdadtext.h"
#include "bottle/TextToSpeech.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/NumberedList.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/SceneIndex.h"

namespace {

// Fixed tags of the Atrevido dares and of the players' own lists.
const char* AtrevidoDareTag(GameLanguage language) {
  switch (language) {
    case GameLanguage::English: return "...   Dare.. ";
    case GameLanguage::Portuguese: return "...  desafio.. ";
    default: return "...  Reto.. ";
  }
}
constexpr const char* kOwnDareTag = "...  Reto.. ";
constexpr const char* kOwnTruthTag = "... Verdad.. ";

}  // namespace

void GetData::Start() {
  hablar = Prefs().GetInt(keys::habla) == 1;
  modoGame = Prefs().GetInt(keys::Modo);
  addVerdad = engine::NumberedList(Prefs(), keys::OwnTruths).ReadArray();
  addReto = engine::NumberedList(Prefs(), keys::OwnDares).ReadArray();
}

ObjGiro* GetData::Bottle() const {
  engine::Object* o = Find("Botella Principal 2");
  return o ? o->Get<ObjGiro>() : nullptr;
}

const std::vector<std::string>& GetData::Deck(Family family, DeckKind kind, GameLanguage language) const {
  static const std::vector<std::string> none;
  auto it = decks.find(DeckName(family, kind, language));
  return it == decks.end() ? none : it->second;
}

void GetData::Speak(const std::string& tag, const std::string& text) {
  if (hablar && textSSpeech) textSSpeech->MakeCharacterSpeak(namesJugador + tag + text);
}

void GetData::GenerarRetos() {
  if (ObjGiro* bottle = Bottle()) bottle->countchoseverda = 0;
  Draw(DeckKind::Dare);
}

void GetData::GeneradorVerdad() {
  if (ObjGiro* bottle = Bottle()) bottle->countchoseverda += 1;
  Draw(DeckKind::Truth);
}

void GetData::Draw(DeckKind kind) {
  engine::Label* target = kind == DeckKind::Dare ? Reto : Verdad;
  GameLanguage language = CurrentLanguage(*GetPlatform().device);
  if (modoGame == mode::Mix) {
    MixDraw(kind, target);
    return;
  }
  if (modoGame == mode::Anadir) {
    const auto& own = kind == DeckKind::Dare ? addReto : addVerdad;
    if (own.empty()) return;
    const std::string& text = own[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(own.size())))];
    if (target) target->text = text;
    Speak(kind == DeckKind::Dare ? kOwnDareTag : kOwnTruthTag, text);
    return;
  }
  auto family = FamilyOfMode(modoGame);
  if (!family || language == GameLanguage::None) return;
  const auto& deck = Deck(*family, kind, language);
  // Outside Mix, entry 0 of a fixed deck is never drawn, so a deck needs two entries to give a draw.
  if (deck.size() < 2) return;
  const std::string& text = deck[static_cast<std::size_t>(Rand().Range(1, static_cast<int>(deck.size())))];
  if (target) target->text = text;
  std::string tag;
  if (kind == DeckKind::Dare) tag = modoGame == mode::Atrevido ? AtrevidoDareTag(language) : (retotx ? retotx->text : "");
  else tag = verdadtx ? verdadtx->text : "";
  Speak(tag, text);
}

void GetData::MixDraw(DeckKind kind, engine::Label* target) {
  randoMix = 0;
  randoMix = Rand().Range(0, kMixSlots);
  GameLanguage language = CurrentLanguage(*GetPlatform().device);
  if (language == GameLanguage::None) return;
  const auto& deck = Deck(FamilyOfMixSlot(randoMix), kind, language);
  int k = Rand().Range(1, static_cast<int>(deck.size()));
  // The text ends as the last non-empty entry among the first k; a short deck is walked only as far as it goes.
  for (int i = 0; i < k && i < static_cast<int>(deck.size()); ++i)
    if (!deck[i].empty() && target) target->text = deck[i];
}

void GetData::SalirButton() { LoadScene(scene::Menu); }
