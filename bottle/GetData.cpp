/*
 * Deals the dares, truths and forfeits of the player in namesJugador. Start loads the mode, the
 * players' own lists, the limits and the names from the preferences, and has to run before a draw.
 * Draw then chooses a deck by mode, lets DrawEntry pick an index, and puts the text in the label,
 * with a partner's name filled in where the entry is for a pair. What was shown last is kept for
 * dares and truths apart, which is how ShownTags and Redraw know the entry they refer to.
 */
#include "bottle/GetData.h"

#include <algorithm>

#include "bottle/ObjGiro.h"
#include "bottle/retotext.h"
#include "bottle/verdadtext.h"
#include "bottle/TextToSpeech.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/NumberedList.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/OwnEntries.h"
#include "game-state/ResourceDir.h"
#include "game-state/SceneIndex.h"
#include "game-state/StoredLimits.h"
#include "game-ui/TraductorMult.h"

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
// The players' own lists keep their draw history under these names.
constexpr const char* kOwnDares = "addReto";
constexpr const char* kOwnTruths = "addVerdad";

// An own list as the game plays it: the filled slots 1 to top slot, in slot order, no more of them than
// the entry count says (the quick editor fills slots without counting them), and none that would show
// nothing (a count above the filled slots, left by the quick editor's clear, would otherwise leave
// places that show an empty text).
std::vector<std::string> OwnList(engine::PreferenceStore& prefs, const engine::ListKeys& keys) {
  engine::NumberedList list(prefs, keys);
  std::vector<std::string> out;
  // The count limits the texts kept, not the slots looked at: with a count of 2, slot 1 blank and
  // slots 2 and 3 filled, both filled ones are taken.
  for (int n = 1, top = list.TopSlot(), size = list.EntryCount(); n <= top && static_cast<int>(out.size()) < size; ++n)
    if (std::string text = own::EntryText(list.Slot(n)); text.find_first_not_of(" \t\r\n") != std::string::npos)
      out.push_back(std::move(text));
  return out;
}

}  // namespace

void GetData::Start() {
  hablar = Prefs().GetInt(keys::habla) == 1;
  modoGame = Prefs().GetInt(keys::Modo);
  // Comes before the two lists are read, so that they are built from the store as this call leaves
  // it.
  own::AdoptQuickEntries(Prefs());
  addVerdad = OwnList(Prefs(), keys::OwnTruths);
  addReto = OwnList(Prefs(), keys::OwnDares);
  // Fresh prompts are on unless the stored value is exactly 1.
  fresh = Prefs().GetInt(keys::repite) != 1;
  limits = LimitsBook::Read(Prefs());
  // Without names the roster stays empty, and pair entries then address an unnamed someone instead
  // of a player.
  if (Prefs().GetInt(keys::conName) == 1) {
    roster_ = engine::NumberedList(Prefs(), keys::Roster).ReadArray();
    // Only shortens the roster: names beyond the number of players are dropped, and a negative
    // number counts as 0.
    roster_.resize(std::min(roster_.size(), static_cast<std::size_t>(std::max(0, stored::Players(Prefs())))));
  }
}

// The current player is left out by name, so another seat with the very same name is left out too.
std::vector<PlayerLimits> GetData::PartnerLimits() const {
  std::vector<PlayerLimits> out;
  for (const std::string& name : roster_)
    if (name != namesJugador) out.push_back(limits.For(name));
  return out;
}

// Reads the deck and entry from `shown`, so callers must set both before the call. An entry
// without the pair tag comes back unchanged and leaves the partner empty.
std::string GetData::Shows(Shown& shown, const std::string& text) {
  shown.partner.clear();
  auto t = tags.find(shown.deck);
  bool pair = t != tags.end() && shown.entry >= 0 && shown.entry < static_cast<int>(t->second.size()) &&
              t->second[static_cast<std::size_t>(shown.entry)].pair;
  if (!pair) return text;
  const PromptTags& entryTags = t->second[static_cast<std::size_t>(shown.entry)];
  std::vector<std::string> fits;
  for (const std::string& name : roster_)
    if (name != namesJugador && limits.For(name).Allows(entryTags)) fits.push_back(name);
  // A random number is used only when somebody fits; otherwise the partner stays empty and the
  // translated "someone" takes the place of the name.
  if (!fits.empty()) shown.partner = fits[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(fits.size())))];
  engine::Log::Info("En pareja con: " + (shown.partner.empty() ? std::string("alguien") : shown.partner));
  return NamePartner(text, shown.partner.empty() ? Translated(*this, "game.pair_someone") : shown.partner);
}

// The rule points into `tags` and `partners_` rather than owning copies. Use it before the next
// call, which overwrites `partners_`.
DrawRule GetData::Rule(const std::string& deck, int lo, int hi, int avoid) const {
  DrawRule rule;
  rule.lo = lo;
  rule.hi = hi;
  auto t = tags.find(deck);
  rule.tags = t == tags.end() ? nullptr : &t->second;
  rule.limits = limits.For(namesJugador);
  partners_ = PartnerLimits();
  // Null and an empty list mean different things to DrawEntry: null lets pair entries through,
  // while an empty list, as when the roster holds only the current player, rules them all out.
  rule.partners = roster_.empty() ? nullptr : &partners_;
  rule.fresh = fresh;
  rule.avoid = avoid;
  return rule;
}

// Gives default tags when the deck has none or the entry lies outside them.
PromptTags GetData::ShownTags(DeckKind kind) const {
  const Shown& shown = kind == DeckKind::Dare ? shownDare_ : shownTruth_;
  auto t = tags.find(shown.deck);
  if (t == tags.end() || shown.entry < 0 || shown.entry >= static_cast<int>(t->second.size())) return {};
  return t->second[static_cast<std::size_t>(shown.entry)];
}

// Hands the entry on show to Draw as the one to avoid. It goes past GenerarRetos and
// GeneradorVerdad, so a passed prompt does not change the bottle's count of truths.
bool GetData::Redraw(DeckKind kind) {
  const Shown& shown = kind == DeckKind::Dare ? shownDare_ : shownTruth_;
  return Draw(kind, shown.entry);
}

ObjGiro* GetData::Bottle() const {
  engine::Object* o = Find("Botella Principal 2");
  return o ? o->Get<ObjGiro>() : nullptr;
}

const std::vector<std::string>& GetData::Deck(Family family, DeckKind kind, GameLanguage language) const {
  // Static, so that the reference returned for an unknown deck stays valid after the call.
  static const std::vector<std::string> none;
  auto it = decks.find(DeckName(family, kind, language));
  return it == decks.end() ? none : it->second;
}

void GetData::Speak(const std::string& tag, const std::string& text) {
  if (hablar && textSSpeech) textSSpeech->MakeCharacterSpeak(namesJugador + tag + text);
}

// A dare sets the bottle's count to 0 and GeneradorVerdad adds 1, so it holds the truths asked
// since the last dare. Both change it before drawing, whether or not an entry is found.
void GetData::GenerarRetos() {
  if (ObjGiro* bottle = Bottle()) bottle->countchoseverda = 0;
  Draw(DeckKind::Dare);
}

void GetData::GeneradorVerdad() {
  if (ObjGiro* bottle = Bottle()) bottle->countchoseverda += 1;
  Draw(DeckKind::Truth);
}

// Returns false when there is nothing to give; the label and the record of the last prompt then
// stay as they were.
bool GetData::Draw(DeckKind kind, int avoid) {
  engine::Label* target = kind == DeckKind::Dare ? Reto : Verdad;
  Shown& shown = kind == DeckKind::Dare ? shownDare_ : shownTruth_;
  GameLanguage language = ContentLanguage(CurrentLanguage(*GetPlatform().device));
  if (modoGame == mode::Mix) return MixDraw(kind, target, avoid);
  // Handled before the language check below, because the players' own lists do not depend on a
  // content language.
  if (modoGame == mode::Anadir) {
    const auto& own = kind == DeckKind::Dare ? addReto : addVerdad;
    if (own.empty()) return false;
    const char* name = kind == DeckKind::Dare ? kOwnDares : kOwnTruths;
    auto i = DrawEntry(Rand(), Prefs(), name, own, Rule(name, 0, static_cast<int>(own.size()), avoid));
    if (!i) return false;
    shown = {name, *i, {}};
    const std::string& text = own[static_cast<std::size_t>(*i)];
    if (target) target->text = text;
    Speak(kind == DeckKind::Dare ? kOwnDareTag : kOwnTruthTag, text);
    return true;
  }
  auto family = FamilyOfMode(modoGame);
  if (!family || language == GameLanguage::None) return false;
  std::string name = DeckName(*family, kind, language);
  const auto& deck = Deck(*family, kind, language);
  // Outside Mix, entry 0 of a fixed deck is never drawn, so a deck needs two entries to give a draw.
  if (deck.size() < 2) return false;
  // A deck of 5 entries gives lo 1 and hi 5, so entries 1 to 4 can come up.
  auto i = DrawEntry(Rand(), Prefs(), name, deck, Rule(name, 1, static_cast<int>(deck.size()), avoid));
  if (!i) return false;
  // Set before Shows, which looks up the entry's tags through it and stores the partner in it.
  shown = {name, *i, {}};
  const std::string text = Shows(shown, deck[static_cast<std::size_t>(*i)]);
  if (target) target->text = text;
  std::string tag;
  if (kind == DeckKind::Dare) tag = modoGame == mode::Atrevido ? AtrevidoDareTag(language) : (retotx ? retotx->text : "");
  else tag = verdadtx ? verdadtx->text : "";
  Speak(tag, text);
  return true;
}

bool GetData::MixDraw(DeckKind kind, engine::Label* target, int avoid) {
  Shown& shown = kind == DeckKind::Dare ? shownDare_ : shownTruth_;
  randoMix = 0;
  // Kept in a member because Forfeit later takes its family from this slot.
  randoMix = Rand().Range(0, kMixSlots);
  GameLanguage language = ContentLanguage(CurrentLanguage(*GetPlatform().device));
  if (language == GameLanguage::None) return false;
  // The plain draw serves only when there is no history to keep, no limit to respect and no entry
  // to avoid; any of these needs the filtered draw further down.
  if (!fresh && !limits.For(namesJugador).Any() && avoid < 0) {
    std::string name = DeckName(FamilyOfMixSlot(randoMix), kind, language);
    const auto& deck = Deck(FamilyOfMixSlot(randoMix), kind, language);
    // With 5 filled entries k is 1 to 4; k = 3 walks entries 0 to 2 and ends on entry 2. The
    // deck's last entry is thus out of reach.
    int k = Rand().Range(1, static_cast<int>(deck.size()));
    // The text ends as the last non-empty entry among the first k; a short deck is walked only as far as it goes.
    bool any = false;
    for (int i = 0; i < k && i < static_cast<int>(deck.size()); ++i)
      if (!deck[i].empty() && target) {
        // Each filled entry on the way overwrites the record and the label together, so both end
        // on the same one.
        shown = {name, i, {}};
        target->text = Shows(shown, deck[i]);
        any = true;
      }
    return any;
  }
  // The entries a Mix draw can show (all but each deck's last, never an empty one), fresh and within the
  // player's limits; a deck with none of those left hands the draw to the next slot.
  for (int tried = 0; tried < kMixSlots; ++tried) {
    // Starts at the slot drawn and wraps round, so each slot gets one try.
    int slot = (randoMix + tried) % kMixSlots;
    std::string name = DeckName(FamilyOfMixSlot(slot), kind, language);
    const auto& deck = Deck(FamilyOfMixSlot(slot), kind, language);
    // An index means something only in its own deck, so the entry to avoid counts only where the
    // last prompt came from this same deck. An empty deck gives hi -1, hence no candidates.
    DrawRule rule = Rule(name, 0, static_cast<int>(deck.size()) - 1, shown.deck == name ? avoid : -1);
    rule.skipEmpty = true;
    // Makes the numbers run from 1 as in the plain draw: with 5 filled entries and all 4
    // candidates allowed, a 3 gives entry 2 in both.
    rule.shift = 1;
    if (deck.size() == 1) rule.hi = 1;  // a deck of one entry shows it
    auto i = DrawEntry(Rand(), Prefs(), name, deck, rule);
    if (!i) continue;
    // The deck that gave the prompt may not be the one first drawn; Forfeit has to follow this
    // one.
    randoMix = slot;
    shown = {name, *i, {}};
    if (target) target->text = Shows(shown, deck[static_cast<std::size_t>(*i)]);
    return true;
  }
  return false;
}

// Returns an empty string when the mode has no family or no forfeit fits the player's limits.
std::string GetData::Forfeit() {
  std::optional<Family> family = modoGame == mode::Mix ? std::optional(FamilyOfMixSlot(randoMix)) : FamilyOfMode(modoGame);
  if (!family) return {};
  // The forfeits are read at the first call that needs them and then kept, in the language current
  // at that moment; problems are logged and the read is not repeated.
  if (!forfeitsRead_) {
    std::vector<std::string> problems;
    forfeits_ = ReadForfeits(ResourceDir() + "/content", ContentLanguage(CurrentLanguage(*GetPlatform().device)), &problems);
    for (const auto& p : problems) engine::Log::Warn("Forfeit content: " + p);
    forfeitsRead_ = true;
  }
  std::vector<std::string> fits;
  for (const std::string& line : forfeits_[kDeckListNames[static_cast<int>(*family)]]) {
    Prompt p = ReadPrompt(line);
    if (!p.text.empty() && limits.For(namesJugador).Allows(p.tags)) fits.push_back(p.text);
  }
  if (fits.empty()) return {};
  std::string forfeit = fits[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(fits.size())))];
  engine::Log::Info("Penitencia: " + forfeit);
  return forfeit;
}

void GetData::SalirButton() { LoadScene(scene::Menu); }
