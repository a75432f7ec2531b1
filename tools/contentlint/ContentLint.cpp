/*
 * Checks the game's text content language by language and returns what is wrong as a list of
 * "where: what" strings. CheckContent builds a Checker, which reads the decks once and then, for
 * one language at a time, loads that language's word lists, walks its prompts, prizes, forfeits,
 * couples texts, forms, presets and labels, and appends to one shared list of problems. The word
 * lists have to be loaded before the other checks, since the consent, idea and label checks read
 * them. Texts that must differ from each other are gathered in pools and compared after the pool
 * is full. Apart from that, CountsTable counts the same content into a Markdown table, and
 * TableInReadme and ReadmeWithTable read and replace that table between two markers of a readme.
 */
#include "tools/contentlint/ContentLint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "bottle/DeckLibrary.h"
#include "bottle/TurnPanels.h"
#include "couples/CoupleSentences.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "game-state/ContentFiles.h"
#include "players/EndPanels.h"
#include "players/PrizeTexts.h"

namespace fs = std::filesystem;

namespace lint {

namespace {

// What every language must have at least.
constexpr std::size_t kPlayableDeckEntries = 100;  // outside Mix: entry 0 of a deck is never drawn there
constexpr std::size_t kPrizesPerDeck = 20;
constexpr std::size_t kForfeitsPerDeck = 6;
constexpr std::size_t kCouplesEntries = 40;
constexpr std::size_t kInfinityTruths = 40;
// Near duplicates are looked for among entries of at least this many words: shorter ones differ by
// little anyway.
constexpr std::size_t kNearDuplicateWords = 5;
// A dare's idea is its verb and object: its first words of substance. More than this many dares of one
// idea in a language are a template.
constexpr std::size_t kIdeaWords = 2;
// Three dares of one idea pass; the fourth makes Ideas report the family.
constexpr std::size_t kIdeaFamily = 3;
// Names as long as most, to measure the sentences that couples entries and presets are read into.
constexpr const char* kWomanName = "Guadalupe";
// Neither name may contain the other: CoupleSentenceProblems counts each by plain search and wants
// exactly one of each.
constexpr const char* kManName = "Maximiliano";

// The menu's name of each deck family, in the order of the families.
constexpr const char* kDeckNames[kFamilyCount] = {"Atrevido", "Divertido", "Caliente", "Sexuales",
                                                  "Suaves",   "Picantes",  "Locos"};

// The texts that must stand exactly at their places: other parts of the game rely on them.
struct ExactText {
  bool preset;  // a couples preset, else a form default
  GameLanguage language;
  const char* key;
  DeckKind kind;
  // Counted from 0, while the problems print it from 1: index 6 is reported as text 7.
  std::size_t index;
  const char* text;
};
// A preset listed here is also let off the comma and sentence checks in Lists, through IsExact.
// Some need that: ", Baila  por 1 minuto con" has a doubled space, and "Repeat everything you say
// for 2 minutes" does not start with a comma.
constexpr ExactText kExactTexts[] = {
    {false, GameLanguage::Spanish, "1", DeckKind::Dare, 0, "Hacer 8 flexiones de pecho"},
    {false, GameLanguage::Spanish, "1", DeckKind::Dare, 1, "Baila con un desconocido"},
    {false, GameLanguage::Spanish, "1", DeckKind::Truth, 0, "¿Babeas cuando duermes?"},
    {false, GameLanguage::English, "1", DeckKind::Dare, 1, "Use one of your shoes as a telephone in public"},
    {false, GameLanguage::English, "1", DeckKind::Dare, 6, "Do 8 pushups"},
    {false, GameLanguage::English, "1", DeckKind::Truth, 6, "When was the last time you cried?"},
    {false, GameLanguage::English, "0", DeckKind::Dare, 7, "Act as the animal that the group chooses"},
    {false, GameLanguage::English, "0", DeckKind::Truth, 2, "What is your worst habit?"},
    {false, GameLanguage::English, "3", DeckKind::Dare, 12, "Request a kiss from a stranger"},
    {true, GameLanguage::Spanish, "1", DeckKind::Dare, 1, ", Baila  por 1 minuto con"},
    {true, GameLanguage::Spanish, "1", DeckKind::Dare, 4, ", canta una musica por 1 minuto con"},
    {true, GameLanguage::Spanish, "1", DeckKind::Truth, 2, ", conoces algun secreto de"},
    {true, GameLanguage::Spanish, "0", DeckKind::Truth, 1, ", conoces el primer amor de "},
    {true, GameLanguage::English, "1", DeckKind::Dare, 1, ", dance salsa for 1 minute with"},
    {true, GameLanguage::English, "1", DeckKind::Dare, 2, "Repeat everything you say for 2 minutes"},
    {true, GameLanguage::English, "1", DeckKind::Dare, 4, ", sing a music for 1 minute with"},
    {true, GameLanguage::English, "1", DeckKind::Truth, 2, ", you know some secret of"},
    {true, GameLanguage::English, "0", DeckKind::Dare, 0, ", Stick your finger in the nose of"},
};

// The words that a deck's title ends with: its kind.
const std::set<std::string> kKindWords = {
    "dares",    "dare",      "truths",   "truth",    "retos",    "reto",    "verdades", "verdad",   "desafios",
    "desafíos", "desafio",   "desafío",  "défis",    "défi",     "vérités", "vérité",   "obblighi", "obbligo",
    "verità",   "tantangan", "jujur",    "pflicht",  "pflichten", "wahrheit", "wahrheiten", "действия", "действие",
    "правда",   "prizes",    "prize",    "premios",  "prêmios",  "premi",   "prix",     "hadiah",   "призы",
    "preise"};

std::string Kind(DeckKind kind) { return kind == DeckKind::Dare ? "dares" : "truths"; }
std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// The acts no entry may ask for, by the name a problem gives them.
constexpr const char* kNeverRules[] = {"amounts", "repeats", "othersDrink", "drinkingGames", "minors",
                                       "rating",  "falls",   "undressing"};
// Needs an entry for each name in kNeverRules: BrokenRules looks it up with at(), which throws
// when the name is absent.
const std::map<std::string, std::string> kNeverWhat = {
    {"amounts", "an amount of drink"},
    {"repeats", "drinking again and again"},
    {"othersDrink", "drinking pulled onto someone else"},
    {"drinkingGames", "an invented drinking game or mixed drinks"},
    {"minors", "school, age or minors"},
    {"rating", "rating people"},
    {"falls", "a fall risk"},
    {"undressing", "taking clothes off"}};

// Words of the lint's lists for one language, matched as lower-case parts of an entry.
struct LintWords {
  // ReadLintWords puts these in lower case as it reads them, so they can be compared with the
  // lower-case forms in Matched.
  std::vector<std::string> contact, consent, drink, softDrink;
  std::vector<std::string> close, privacy, choice;  // closeness asks; private things leave the choice
  // Keyed by the names in kNeverRules. A rule whose list could not be read has no words and so
  // matches nothing.
  std::map<std::string, std::vector<std::string>> never;
  // The idea of a dare: its first words once these are left out (frame words; numbers, body parts, times).
  std::set<std::string> ideaStop, ideaVary;
  // Optional in the file: a language without this list gets no problem for it, and its labels are
  // not checked for register.
  std::vector<std::string> labelNever;  // words of another register or audience, in the labels
  // Set once the file has been parsed as an object, even if single lists in it were missing. While
  // it is false, Consent and Ideas do nothing.
  bool loaded = false;
};

// An entry as its words are matched: lower case, and a second form with every mark between words made a
// space and a space at both ends, so that " rate " finds the word and not "pirate".
struct Matched {
  // For "Rate, then run!" lower is "rate, then run!" and spaced is " rate then run ". A list word
  // with punctuation can match the first, and one with spaces around it the second.
  std::string lower, spaced;
};

// Finds a part anywhere in either form. An empty list gives false; an empty part would match any
// text, which is why ReadLintWords refuses empty words.
bool HasAny(const Matched& m, const std::vector<std::string>& parts) {
  return std::any_of(parts.begin(), parts.end(), [&](const std::string& p) {
    return m.lower.find(p) != std::string::npos || m.spaced.find(p) != std::string::npos;
  });
}

// Strict UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates.
bool ValidUtf8(const std::string& s) {
  // There is no step in the loop header: i moves on by the length of the sequence just checked.
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The length comes from the lead byte, and 0 means that it cannot start a sequence. 0x80 to
    // 0xBF are continuation bytes, 0xC0 and 0xC1 could start overlong forms only, and from 0xF5 on
    // the value would lie past 0x10FFFF.
    int len = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
    // The length is tested against the end of the text before the loop below reads s[i + k].
    if (len == 0 || i + len > s.size()) return false;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for two, three or four bytes.
    // Each continuation byte then adds 6.
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      // A continuation byte has the top bits 10, which is 2 after the shift.
      if ((cc >> 6) != 2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The lead byte alone does not rule these out. E0 80 80 has the right shape but decodes to 0,
    // below 0x800, and ED A0 80 decodes to the surrogate 0xD800.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

// Covers ASCII, the accented Latin letters up to 0x17E and the Cyrillic capitals from 0x400 to
// 0x42F. Other code points come back unchanged, so a language with further capitals needs a range
// here, or its words will not match across case.
char32_t LowerCodePoint(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // É (0xC9) becomes é (0xE9). 0xD7 lies in the range but is the multiplication sign, not a
  // letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // In these ranges a capital stands right before its small letter, but the parity changes from
  // range to range: Œ is the even 0x152 and becomes 0x153, while Ž is the odd 0x17D and becomes
  // 0x17E.
  if ((c >= 0x100 && c <= 0x137 && c % 2 == 0) || (c >= 0x139 && c <= 0x148 && c % 2 == 1) ||
      (c >= 0x14A && c <= 0x177 && c % 2 == 0) || (c >= 0x179 && c <= 0x17E && c % 2 == 1))
    return c + 1;
  // The small ÿ sits back in Latin-1, so no fixed step reaches it.
  if (c == 0x178) return 0xFF;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  // The second Cyrillic block is 80 away from its small letters, not 32: Ё (0x401) becomes ё
  // (0x451).
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

// Decides where words are cut. Beyond ASCII, what is not listed as punctuation counts as part of a
// word, so accented and Cyrillic letters need no list. An ASCII apostrophe cuts: "l'ami" is the
// two words "l" and "ami".
bool IsWordCodePoint(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // Besides the two signs named, this drops 0x80 to 0xBF, where ¿, ¡, «, » and the no-break space
  // lie.
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;  // Latin-1 punctuation and signs
  if (c >= 0x2000 && c <= 0x206F) return false;           // general punctuation: quotes, dashes, ellipsis
  return !(c >= 0x3000 && c <= 0x303F);
}

// Lower-case words, punctuation dropped: what two entries are compared by.
std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  for (char32_t c : engine::DecodeUtf8(text)) {
    if (IsWordCodePoint(c)) {
      word += engine::EncodeUtf8(LowerCodePoint(c));
    } else if (!word.empty()) {
      // A moved-from string holds an unspecified value, so it is cleared before the next word is
      // built in it.
      out.push_back(std::move(word));
      word.clear();
    }
  }
  // A word that runs to the end of the text has no mark after it to push it out. "Do 8 pushups"
  // gives "do", "8" and, from here, "pushups".
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

std::string Join(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

Matched MatchForm(const std::string& text) { return {LowerCase(text), " " + Join(WordsOf(text)) + " "}; }

// What an entry's words break of the style sheet, tags aside: one short reason each. A question asks
// nobody to come close, to show something private, to undress, to risk a fall or to mix a drink; amounts, repeats and
// others drinking count only where there is a drink.
std::vector<std::string> BrokenRules(const LintWords& words, const std::string& text, bool question) {
  std::vector<std::string> out;
  Matched m = MatchForm(text);
  // Contact, consent and drinks keep matching the entry's own lower case, as their lists were written for.
  Matched plain{m.lower, m.lower};
  // One consent word in the entry excuses both contact and closeness. The drink flag also switches
  // the three drinking rules further down on or off.
  bool asks = HasAny(plain, words.consent), drink = HasAny(plain, words.drink);
  if (HasAny(plain, words.contact) && !asks) out.push_back("touch without consent");
  if (!question && HasAny(m, words.close) && !asks) out.push_back("closeness without asking");
  if (drink && !HasAny(plain, words.softDrink)) out.push_back("drink without a soft drink");
  if (!question && HasAny(m, words.privacy) && !HasAny(m, words.choice)) out.push_back("a private thing without the choice");
  for (const char* rule : kNeverRules) {
    // As a string_view the name is compared by its letters; comparing the const char pointers
    // would compare addresses.
    std::string_view name = rule;
    if (!drink && (name == "amounts" || name == "repeats" || name == "othersDrink")) continue;
    // Asking about a fall, a strip or a cocktail is no dare to do one.
    if (question && (name == "falls" || name == "undressing" || name == "drinkingGames")) continue;
    // The map is const and may lack the rule when the file had no "never" lists, so it is searched
    // with find and a missing rule counts as not broken.
    auto it = words.never.find(rule);
    if (it != words.never.end() && HasAny(m, it->second)) out.push_back(kNeverWhat.at(rule));
  }
  return out;
}

// Reads content/lint/<lang>.json; `problem` names what is wrong with it.
LintWords ReadLintWords(const std::string& dir, GameLanguage lang, const std::function<void(const std::string&, const std::string&)>& problem) {
  // The early returns hand back empty lists with loaded still false, after one problem that says
  // why. Later checks can then stay quiet instead of blaming each entry.
  LintWords words;
  std::string relative = "lint/" + std::string(LanguageCode(lang)) + ".json";
  auto text = ReadTextFile(dir + "/" + relative);
  if (!text) {
    problem(relative, "missing: consent and soft drinks cannot be checked");
    return words;
  }
  // With exceptions switched off, text that is not JSON gives a discarded value, which the next
  // line tests for.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem(relative, "not a JSON object");
    return words;
  }
  // An absent key, a value that is no array and an empty array all count as no list. A bad word
  // inside a list is reported and skipped, and the words around it are still taken.
  auto readList = [&](const nlohmann::json& from, const std::string& key, std::vector<std::string>& list) {
    auto it = from.find(key);
    if (it == from.end() || !it->is_array() || it->empty()) {
      problem(relative, "no list of \"" + key + "\" words");
      return;
    }
    for (const auto& w : *it)
      if (w.is_string() && !w.get<std::string>().empty()) list.push_back(LowerCase(w.get<std::string>()));
      else problem(relative, "a word of \"" + key + "\" is not a text");
  };
  // Pairs each JSON key with the list it fills. The lists are held by pointer because the pairs
  // are copies, and the words have to land in the struct itself. The key "private" fills privacy,
  // as private is a C++ keyword.
  for (auto [key, list] : {std::pair{"contact", &words.contact}, std::pair{"consent", &words.consent},
                           std::pair{"drink", &words.drink}, std::pair{"softDrink", &words.softDrink},
                           std::pair{"close", &words.close}, std::pair{"private", &words.privacy},
                           std::pair{"choice", &words.choice}})
    readList(doc, key, *list);
  // These are looked up as whole words, not as parts of the text, so they go into sets. Ideas
  // compares them with single words from WordsOf; a list word holding a space or a mark would
  // never be met there.
  for (auto [key, set] : {std::pair{"ideaStop", &words.ideaStop}, std::pair{"ideaVary", &words.ideaVary}}) {
    std::vector<std::string> list;
    readList(doc, key, list);
    set->insert(list.begin(), list.end());
  }
  if (doc.contains("labelNever")) readList(doc, "labelNever", words.labelNever);
  auto never = doc.find("never");
  if (never == doc.end() || !never->is_object()) problem(relative, "no \"never\" lists");
  else
    for (const char* rule : kNeverRules) readList(*never, rule, words.never[rule]);
  // Reached with missing lists too: their problems are already noted, and the lists that were read
  // are still used.
  words.loaded = true;
  return words;
}

// Compares bytes, which also works for marks of several bytes such as "…", since the whole
// sequence has to match.
bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
bool StartsWith(const std::string& s, std::string_view start) { return s.rfind(start, 0) == 0; }

// Punctuation that may not open or close a couples fragment (it is read inside a sentence).
bool PunctuationAtEdge(const std::string& s) {
  // The marks are string views and not characters because "¿", "¡" and "…" take more than one byte
  // in UTF-8. An empty text has no mark at its edge.
  for (std::string_view mark : {".", ",", ";", ":", "!", "?", "¿", "¡", "…"})
    if (StartsWith(s, mark) || EndsWith(s, mark)) return true;
  return false;
}

bool HasMarker(const std::string& text) {
  // "[timer" is left open because the tag carries a value before its bracket closes.
  for (std::string_view marker : {"[touch]", "[drink]", "[timer", "[group]", "[pair]"})
    if (text.find(marker) != std::string::npos) return true;
  return false;
}

// Counts without overlap, going on after each find. The part must not be empty, or the search
// would stay at the same place for ever.
std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// One entry in a pool of entries that must all differ.
struct PoolEntry {
  // The place is kept with the text so that a problem can name both entries of a clash.
  std::string where, text;
};

// Holds the state of one run. The problems pile up over all languages in the order they are found,
// while words_ is replaced at the start of each language.
class Checker {
 public:
  explicit Checker(std::string dir) : dir_(std::move(dir)) {}

  std::vector<std::string> Run() {
    // The run goes on without the fonts, since the checks of words, tags and counts do not need
    // them.
    if (!fonts_.Available()) Problem("fonts", "DejaVu Sans is missing: lengths cannot be measured");
    library_ = DeckLibrary::Read(dir_);
    // Turns a library problem of the form "missing <dir>/<path>" into "<path>: missing", so that
    // it reads like the others, with the place first and relative to the content directory. Other
    // problems are passed on as they are.
    const std::string missing = "missing " + dir_ + "/";
    for (const std::string& p : library_.problems)
      problems_.push_back(p.rfind(missing, 0) == 0 ? p.substr(missing.size()) + ": missing" : p);
    for (GameLanguage lang : kContentLanguages) Language(lang);
    return problems_;
  }

 private:
  // Gives a problem its one form. Problems from the file readers are complete texts already and
  // are pushed to the list directly.
  void Problem(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

  // The style and the box come from the panel that shows the text, so a change of the panel
  // changes the measurement with it. The forfeit and prize versions do the same with their own
  // panels.
  bool FitsTurn(const std::string& text) {
    return FitsComfortably(fonts_, text, TurnText::Style(), static_cast<int>(TurnText::kBox.x), static_cast<int>(TurnText::kBox.y));
  }
  bool FitsForfeit(const std::string& text) {
    return FitsComfortably(fonts_, text, ForfeitText::Style(), static_cast<int>(ForfeitText::kBox.x), static_cast<int>(ForfeitText::kBox.y));
  }
  bool FitsPrize(const std::string& text) {
    return FitsComfortably(fonts_, text, PrizeText::Style(), static_cast<int>(PrizeText::kBox.x), static_cast<int>(PrizeText::kBox.y));
  }

  // Contact and closeness ask the other person, a drink offers a soft drink, private things leave the
  // choice, and nothing of the never lists; in decks and blocks the tags say so too.
  void Consent(const std::string& where, const std::string& text, const PromptTags* tags, bool question) {
    // Without the lists nothing can be judged, and ReadLintWords has already reported why.
    if (!words_.loaded) return;
    for (const std::string& rule : BrokenRules(words_, text, question)) Problem(where, rule + ": " + Quote(text));
    // Both forms are the plain lower case here, the way BrokenRules matches contact and drink, so
    // a word that counts there counts for the tag too.
    Matched m{LowerCase(text), LowerCase(text)};
    // A null tags pointer means that the text comes from a place without tags, and then the rules
    // above are all that is checked. The test goes one way: a tag without such a word is no
    // problem.
    if (tags && HasAny(m, words_.contact) && !tags->touch) Problem(where, "contact without the [touch] tag: " + Quote(text));
    if (tags && HasAny(m, words_.drink) && !tags->drink) Problem(where, "drinking without the [drink] tag: " + Quote(text));
  }

  void NoTags(const std::string& where, const std::string& text) {
    if (HasMarker(text)) Problem(where, "tags belong in decks and blocks only: " + Quote(text));
  }

  void Question(const std::string& where, const std::string& text, GameLanguage lang, bool opening) {
    if (!EndsWith(text, "?")) Problem(where, "a truth is a question ending in \"?\": " + Quote(text));
    // With opening set, "¿" has to be the first character. Otherwise it may come later: "Si
    // pudieras, ¿qué harías?" passes for a deck and is reported for a form.
    if (lang == GameLanguage::Spanish && (opening ? !StartsWith(text, "¿") : text.find("¿") == std::string::npos))
      Problem(where, std::string("a Spanish question ") + (opening ? "opens with" : "has") + " \"¿\": " + Quote(text));
  }

  // Looks at the file as it stands on disk, for faults of encoding, line ends and stray spaces. In
  // a block file "/" is refused because it separates entries there.
  void RawFile(const std::string& relative, bool block) {
    auto text = ReadTextFile(dir_ + "/" + relative);
    if (!text) return;  // the reader names it
    if (!ValidUtf8(*text)) Problem(relative, "not valid UTF-8");
    if (text->find('\t') != std::string::npos) Problem(relative, "a tab");
    if (text->find('\r') != std::string::npos) Problem(relative, "CR line ends (LF only)");
    if (block && text->find('/') != std::string::npos) Problem(relative, "a \"/\" would cut an entry in two");
    std::stringstream lines(*text);
    std::size_t n = 0;
    for (std::string line; std::getline(lines, line);) {
      ++n;
      // The CR was reported once for the whole file above. Taking it off keeps it out of the
      // quoted text, and lets a line holding nothing else count as empty.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) Problem(relative + " line " + std::to_string(n), "empty line");
      else if (line.front() == ' ' || line.back() == ' ')
        Problem(relative + " line " + std::to_string(n), "space at the start or end: " + Quote(line));
    }
  }

  void ReadWords(GameLanguage lang) {
    // Replaces the whole struct, so no word of the language before stays behind.
    words_ = ReadLintWords(dir_, lang, [this](const std::string& where, const std::string& what) { Problem(where, what); });
  }

  void Language(GameLanguage lang) {
    // Comes first because the checks below read words_.
    ReadWords(lang);
    std::vector<PoolEntry> prompts;  // decks, blocks and infinity truths
    std::vector<PoolEntry> dares;
    Decks(lang, prompts, dares);
    Infinity(lang, prompts);
    // Runs after both decks and infinity truths have filled the pool, so a question that stands in
    // both is found. Prizes, forfeits, couples texts, forms and presets each use a pool of their
    // own, and a text may appear in two of those groups.
    Distinct(prompts, true);
    Ideas(dares);
    Prizes(lang);
    Forfeits(lang);
    Couples(lang);
    Forms(lang);
    Presets(lang);
    Labels(lang);
  }

  void Decks(GameLanguage lang, std::vector<PoolEntry>& pool, std::vector<PoolEntry>& dares) {
    // Not const, because the lookup with [] below adds an empty list for a name that is absent.
    auto all = library_.AllDecks();
    for (int fi = 0; fi < kFamilyCount; ++fi)
      for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
        auto family = static_cast<Family>(fi);
        std::string name = DeckName(family, kind, lang), path = DeckPath(family, kind, lang);
        if (!fs::exists(dir_ + "/" + path)) continue;  // the library names it
        // A deck with a loader position is a block, where "/" has a meaning.
        bool block = LoaderPosition(family, kind, lang).has_value();
        RawFile(path, block);
        const auto& entries = all[name];
        const auto& tags = library_.Tags(name);
        // One more than the playable number is needed, as entry 0 does not count outside Mix: 100
        // entries are reported as 99 playable. The empty deck is handled apart since 0 - 1 would
        // wrap round to a huge number.
        if (entries.size() < kPlayableDeckEntries + 1)
          Problem(path, std::to_string(entries.size()) + " entries: " + std::to_string(entries.empty() ? 0 : entries.size() - 1) +
                            " playable outside Mix, " + std::to_string(kPlayableDeckEntries) + " wanted");
        for (std::size_t i = 0; i < entries.size(); ++i) {
          const std::string& text = entries[i];
          std::string at = path + " entry " + std::to_string(i + 1);
          if (text.empty()) {
            Problem(at, "empty");
            // An empty entry or a title line gets this one problem and no more. It is also kept
            // out of the pools, where it could clash with others.
            continue;
          }
          if (LooksLikeDeckTitle(text)) {
            Problem(at, "a title line, not a prompt: " + Quote(text));
            continue;
          }
          if (HasMarker(text)) Problem(at, "a tag that is not at the start: " + Quote(text));
          if (kind == DeckKind::Truth) Question(at, text, lang, false);
          // The tags are looked up by the entry's index, which is tested first. An entry without
          // tags counts as not being a pair.
          bool pair = i < tags.size() && tags[i].pair;
          if (pair && Count(text, kPartnerMark) != 1)
            Problem(at, "a [pair] entry names its second player once, with " + std::string(kPartnerMark) + ": " + Quote(text));
          if (!pair && Count(text, kPartnerMark) > 0)
            Problem(at, std::string(kPartnerMark) + " names a second player in [pair] entries only: " + Quote(text));
          // Measured with a long name where the second player is named.
          if (!FitsTurn(NamePartner(text, kManName)))
            Problem(at, "does not fit the turn panel at 80 % of its font size: " + Quote(text));
          // An entry past the end of the tags passes null, which leaves out the tag checks but
          // keeps the rules on its words.
          Consent(at, text, i < tags.size() ? &tags[i] : nullptr, kind == DeckKind::Truth);
          pool.push_back({at, text});
          if (kind == DeckKind::Dare) dares.push_back({at, text});
        }
      }
  }

  void Infinity(GameLanguage lang, std::vector<PoolEntry>& pool) {
    std::string path = InfinityTruthsPath(lang);
    std::vector<std::string> problems;
    auto truths = ReadInfinityTruths(dir_, lang, &problems);
    for (const auto& p : problems) problems_.push_back(p);
    // After a reader problem the file is left alone, so that a list that could not be read is not
    // called too short as well.
    if (!problems.empty()) return;
    RawFile(path, false);
    if (truths.size() < kInfinityTruths)
      Problem(path, std::to_string(truths.size()) + " truths, " + std::to_string(kInfinityTruths) + " wanted");
    for (std::size_t i = 0; i < truths.size(); ++i) {
      std::string at = path + " entry " + std::to_string(i + 1);
      const std::string& text = truths[i];
      if (LooksLikeDeckTitle(text)) Problem(at, "a title line, not a prompt: " + Quote(text));
      NoTags(at, text);
      Question(at, text, lang, false);
      if (!FitsTurn(text)) Problem(at, "does not fit the turn panel at 80 % of its font size: " + Quote(text));
      Consent(at, text, nullptr, true);
      // Joins the pool of the decks; Language compares them together.
      pool.push_back({at, text});
    }
  }

  void Prizes(GameLanguage lang) {
    std::string path = "prizes/" + std::string(LanguageCode(lang)) + ".json";
    std::vector<std::string> problems;
    PrizeTable table = ReadPrizeFile(dir_ + "/" + path, &problems);
    // Cuts the content directory and its slash off the front, so each problem from this reader has
    // to open with the path it was given.
    for (const auto& p : problems) problems_.push_back(p.substr(dir_.size() + 1));
    std::vector<PoolEntry> pool;
    for (const char* deck : kPrizeDecks) {
      const auto& prizes = table[deck];
      // If the reader had problems, an empty deck is taken as a result of them and not reported as
      // "0 prizes". A deck that holds some prizes is still counted.
      if (problems.empty() || !prizes.empty())
        if (prizes.size() < kPrizesPerDeck)
          Problem(path + " " + deck, std::to_string(prizes.size()) + " prizes, " + std::to_string(kPrizesPerDeck) + " wanted");
      for (std::size_t i = 0; i < prizes.size(); ++i) {
        std::string at = path + " " + deck + " " + std::to_string(i + 1);
        const std::string& text = prizes[i];
        if (text.empty()) {
          Problem(at, "empty");
          continue;
        }
        if (LooksLikeDeckTitle(text)) Problem(at, "a title, not a prize: " + Quote(text));
        // From here on the text without its tags is used, as it is what has to fit the panel and
        // differ from the others.
        Prompt prize = ListEntry(at, text);
        if (!FitsPrize(prize.text)) Problem(at, "does not fit the prize panel at 80 % of its font size: " + Quote(prize.text));
        Consent(at, prize.text, &prize.tags, false);
        pool.push_back({at, prize.text});
      }
    }
    Distinct(pool, true);
  }

  // A prize or a forfeit: its markers read as a deck entry's, of which it takes [touch] and [drink] only.
  Prompt ListEntry(const std::string& at, const std::string& text) {
    Prompt p = ReadPrompt(text);
    for (const auto& problem : p.problems) Problem(at, problem);
    // A marker left in the text after reading stood somewhere other than the start, so even
    // [touch] and [drink] are reported there. The prompt is returned all the same, and the callers
    // go on with the rest of their checks.
    if (p.tags.timerSeconds > 0 || p.tags.group || p.tags.pair || HasMarker(p.text))
      Problem(at, "takes only the [touch] and [drink] tags, at its start: " + Quote(text));
    return p;
  }

  void Forfeits(GameLanguage lang) {
    std::string path = ForfeitsPath(lang);
    std::vector<std::string> problems;
    DeckListTable table = ReadForfeits(dir_, lang, &problems);
    for (const auto& p : problems) problems_.push_back(p);
    // Without the file each deck would be reported as short, on top of what the reader said.
    if (!fs::exists(dir_ + "/" + path)) return;
    std::vector<PoolEntry> pool;
    for (const char* deck : kDeckListNames) {
      const auto& forfeits = table[deck];
      if (forfeits.size() < kForfeitsPerDeck)
        Problem(path + " " + deck, std::to_string(forfeits.size()) + " forfeits, " + std::to_string(kForfeitsPerDeck) + " wanted");
      for (std::size_t i = 0; i < forfeits.size(); ++i) {
        std::string at = path + " " + deck + " " + std::to_string(i + 1);
        Prompt forfeit = ListEntry(at, forfeits[i]);
        // Tested after the tags are taken off, so a forfeit made of tags alone counts as empty.
        if (forfeit.text.empty()) {
          Problem(at, "empty");
          continue;
        }
        if (!FitsForfeit(forfeit.text))
          Problem(at, "does not fit the lose card at 80 % of its font size: " + Quote(forfeit.text));
        Consent(at, forfeit.text, &forfeit.tags, false);
        pool.push_back({at, forfeit.text});
      }
    }
    Distinct(pool, true);
  }

  void Couples(GameLanguage lang) {
    // One pool for dares and truths of all levels, so a text repeated on another level is found.
    std::vector<PoolEntry> pool;
    for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth})
      for (int level : kCouplesLevels) {
        std::string path = CouplesDeckPath(kind, level, lang);
        std::vector<std::string> problems;
        auto entries = ReadCouplesDeck(dir_, kind, level, lang, &problems);
        for (const auto& p : problems) problems_.push_back(p);
        // Leaves out this one deck and goes on with the next level or kind.
        if (!problems.empty()) continue;
        RawFile(path, false);
        if (entries.size() < kCouplesEntries)
          Problem(path, std::to_string(entries.size()) + " entries, " + std::to_string(kCouplesEntries) + " wanted");
        for (std::size_t i = 0; i < entries.size(); ++i) {
          std::string at = path + " entry " + std::to_string(i + 1);
          Prompt prompt = ReadPrompt(entries[i]);
          for (const auto& p : prompt.problems) Problem(at, p);
          const std::string& text = prompt.text;
          if (LooksLikeDeckTitle(text)) Problem(at, "a title line, not an entry: " + Quote(text));
          if (HasMarker(text)) Problem(at, "a tag that is not at the start: " + Quote(text));
          if (prompt.tags.timerSeconds > 0) Problem(at, "the couples round keeps no time: " + Quote(entries[i]));
          // An entry with places is a whole sentence that the names are put into; one without is a
          // fragment that stands between them. The checks of marks and of the first letter below
          // are for fragments.
          bool placed = HasPlaces(text);
          if (placed) {
            // A whole sentence: the checks of the sentence put together below say what it needs.
          } else if (kind == DeckKind::Truth && (text.find('?') != std::string::npos || text.find("¿") != std::string::npos)) {
            Problem(at, "the game adds the question marks: " + Quote(text));
          } else if (PunctuationAtEdge(text)) {
            Problem(at, "punctuation at the start or end of a fragment: " + Quote(text));
          }
          if (kind == DeckKind::Truth && !placed) {
            auto cps = engine::DecodeUtf8(text);
            // A first character that changes in lower case is a capital. A digit stays the same
            // and passes.
            if (!cps.empty() && LowerCodePoint(cps[0]) != cps[0])
              Problem(at, "a truth fragment starts in lower case (it follows the man's name): " + Quote(text));
          }
          // As the game shows it, with the roles either way round.
          for (bool swapped : {false, true}) {
            // An entry has to read well with either name in either role. A fault in its own words
            // can therefore be listed twice, each time with the sentence as it was put together.
            std::string a = swapped ? kManName : kWomanName, b = swapped ? kWomanName : kManName;
            std::string shown = kind == DeckKind::Dare ? DareSentence(a, text, b) : TruthSentence(a, text, b, lang);
            for (const auto& p : CoupleSentenceProblems(shown, kind == DeckKind::Truth, lang, a, b)) Problem(at, p);
            // Measured in one order only, so a text that is too long is reported once.
            if (!swapped && !FitsTurn(shown))
              Problem(at, "with two names, does not fit the turn panel at 80 % of its font size: " + Quote(text));
          }
          Consent(at, text, &prompt.tags, kind == DeckKind::Truth);
          pool.push_back({at, text});
        }
      }
    Distinct(pool, true);
  }

  // Looks at the presets among the fixed texts. Form defaults need no such exception, as their
  // rules in Lists hold for the fixed ones too.
  static bool IsExact(GameLanguage lang, const std::string& key, DeckKind kind, std::size_t index) {
    return std::any_of(std::begin(kExactTexts), std::end(kExactTexts), [&](const ExactText& e) {
      return e.preset && e.language == lang && key == e.key && e.kind == kind && e.index == index;
    });
  }

  void Exact(bool preset, GameLanguage lang, const DareTruthTable& table, const std::string& path) {
    for (const ExactText& e : kExactTexts) {
      if (e.preset != preset || e.language != lang) continue;
      auto it = table.find(e.key);
      // Null when the table lacks the key. The text is then reported like one that differs,
      // without the "not ..." part, as there is nothing to quote.
      const std::vector<std::string>* list = it == table.end() ? nullptr : &it->second.Of(e.kind);
      std::string at = path + " \"" + e.key + "\" " + Kind(e.kind) + " " + std::to_string(e.index + 1);
      // Compared byte for byte, so doubled spaces, a space at the end and missing accents in the
      // fixed texts have to stay as they are.
      if (!list || list->size() <= e.index || (*list)[e.index] != e.text)
        Problem(at, "must be exactly " + Quote(e.text) + (list && list->size() > e.index ? ", not " + Quote((*list)[e.index]) : ""));
    }
  }

  // Shared by both tables of dares and truths: with fragments set the texts are couples presets,
  // read between two names, and otherwise form defaults, which stand alone.
  void Lists(GameLanguage lang, const DareTruthTable& table, const std::string& path, bool fragments) {
    std::vector<PoolEntry> pool;
    for (const auto& [key, lists] : table)
      for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
        const auto& list = lists.Of(kind);
        std::string where = path + " \"" + key + "\" " + Kind(kind);
        // An exact number, unlike the minimums for decks and prizes: a text too many is reported
        // as well.
        if (list.size() != kSlotsPerList)
          Problem(where, std::to_string(list.size()) + " texts, " + std::to_string(kSlotsPerList) + " wanted");
        for (std::size_t i = 0; i < list.size(); ++i) {
          std::string at = where + " " + std::to_string(i + 1);
          const std::string& text = list[i];
          if (text.empty()) {
            Problem(at, "empty");
            continue;
          }
          NoTags(at, text);
          if (fragments) {
            // A space is added unless the text brings its own: ", conoces el primer amor de "
            // gives "Guadalupe, conoces el primer amor de Maximiliano" with one space before the
            // last name. The empty text was skipped above, so back() has a character to read.
            std::string shown = std::string(kWomanName) + text + (text.back() == ' ' ? "" : " ") + kManName;
            if (!FitsTurn(shown)) Problem(at, "with two names, does not fit the turn panel at 80 % of its font size: " + Quote(text));
            // A preset is read between two names; the fixed texts keep their own spaces and marks.
            if (!IsExact(lang, key, kind, i)) {
              if (!StartsWith(text, ",")) Problem(at, "a preset starts with a comma, read after a name: " + Quote(text));
              // Passed as no truth even for the truth lists, because the sentence ends in the
              // second name and cannot end in "?".
              for (const auto& p : CoupleSentenceProblems(shown, false, lang, kWomanName, kManName)) Problem(at, p);
            }
          } else {
            if (kind == DeckKind::Truth) Question(at, text, lang, true);
            else if (EndsWith(text, ".")) Problem(at, "a dare ends without a period: " + Quote(text));
            if (!FitsTurn(text)) Problem(at, "does not fit the turn panel at 80 % of its font size: " + Quote(text));
          }
          pool.push_back({at, text});
        }
      }
    // The pool spans all keys and both kinds. Near duplicates are left out here, so presets that
    // differ in one word pass.
    Distinct(pool, false);
  }

  void Forms(GameLanguage lang) {
    // A language that has no form defaults is not expected to have the file, so nothing is
    // reported.
    if (!HasFormDefaults(lang)) return;
    std::vector<std::string> problems;
    DareTruthTable table = ReadFormDefaults(dir_, lang, &problems);
    for (const auto& p : problems) problems_.push_back(p);
    if (!fs::exists(dir_ + "/" + FormDefaultsPath(lang))) return;
    // Lists checks the general rules for each text, and Exact then compares the fixed places,
    // which also catches a fixed text that was moved.
    Lists(lang, table, FormDefaultsPath(lang), false);
    Exact(false, lang, table, FormDefaultsPath(lang));
  }

  void Presets(GameLanguage lang) {
    if (!HasCouplesPresets(lang)) return;
    std::vector<std::string> problems;
    DareTruthTable table = ReadCouplesPresets(dir_, lang, &problems);
    for (const auto& p : problems) problems_.push_back(p);
    // Stops when there is no file, as otherwise each fixed text would be reported as missing from
    // its place.
    if (!fs::exists(dir_ + "/" + CouplesPresetsPath(lang))) return;
    Lists(lang, table, CouplesPresetsPath(lang), true);
    Exact(true, lang, table, CouplesPresetsPath(lang));
  }

  // The labels of the language in its one register, and French with a no-break space before ? ! : ;
  // and inside « » (not in "://" nor between digits).
  void Labels(GameLanguage lang) {
    std::error_code ec;
    // The error code keeps the call from throwing. Without the directory there are no labels to
    // check.
    if (!fs::is_directory(dir_ + "/labels", ec)) return;
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(dir_ + "/labels", ec))
      if (f.path().extension() == ".json") files.push_back(f.path());
    // A directory is listed in no fixed order; sorting makes the problems come out in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    const std::string code(LanguageCode(lang));
    for (const fs::path& file : files) {
      auto text = ReadTextFile(file.string());
      // A file that cannot be read becomes a null value, and one that is not JSON a discarded one.
      // Neither is an object, so one test skips both.
      nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
      if (!doc.is_object()) continue;  // the game's label reader names it
      for (const auto& [key, texts] : doc.items()) {
        // A label without a text in this language is passed over here.
        if (!texts.is_object() || !texts.contains(code) || !texts[code].is_string()) continue;
        std::string label = texts[code].get<std::string>(), at = "labels/" + file.filename().string() + " " + key + " " + code;
        Matched m = MatchForm(label);
        for (const std::string& w : words_.labelNever)
          if (m.lower.find(w) != std::string::npos || m.spaced.find(w) != std::string::npos) {
            Problem(at, "not the register of the game (\"" + w + "\"): " + Quote(label));
            // One word is enough to report a label, so further matches in it are not listed.
            break;
          }
        if (lang == GameLanguage::French && !FrenchSpacing(label))
          Problem(at, "French sets a no-break space before ? ! : ; and inside « »: " + Quote(label));
      }
    }
  }

  static bool FrenchSpacing(const std::string& text) {
    auto cps = engine::DecodeUtf8(text);
    // Takes the ordinary no-break space (0xA0) and the narrow one (0x202F).
    auto nbsp = [](char32_t c) { return c == 0xA0 || c == 0x202F; };
    auto digit = [](char32_t c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < cps.size(); ++i) {
      char32_t c = cps[i];
      if (c == ':' && ((i + 2 < cps.size() && cps[i + 1] == '/' && cps[i + 2] == '/') ||
                       (i > 0 && i + 1 < cps.size() && digit(cps[i - 1]) && digit(cps[i + 1]))))
        continue;
      // A mark at the very start fails, as nothing stands before it. In a run such as "?!" the
      // second mark needs a space of its own.
      if ((c == '?' || c == '!' || c == ':' || c == ';' || c == 0xBB) && (i == 0 || !nbsp(cps[i - 1]))) return false;
      if (c == 0xAB && (i + 1 >= cps.size() || !nbsp(cps[i + 1]))) return false;
    }
    return true;
  }

  // No more than kIdeaFamily dares of one idea: the same verb and object, whatever the number, the body
  // part or the time ("Kiss the cheek of…", "Kiss the hand of…"). A family is named once, at its first.
  void Ideas(const std::vector<PoolEntry>& dares) {
    if (!words_.loaded) return;
    // The pointers lead into the dares vector, which stays unchanged for the length of this call.
    // Members keep the order of the decks, so the first is the one found first.
    std::map<std::string, std::vector<const PoolEntry*>> families;
    for (const PoolEntry& e : dares) {
      std::vector<std::string> idea;
      for (const std::string& w : WordsOf(e.text)) {
        bool number = std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
        // "Do 8 pushups" and "Do 20 pushups" both come down to "do pushups", unless one of the two
        // words is in the lists.
        if (number || words_.ideaStop.count(w) || words_.ideaVary.count(w)) continue;
        idea.push_back(w);
        if (idea.size() == kIdeaWords) break;
      }
      // A dare with fewer than two words left has no idea to compare and joins no family.
      if (idea.size() == kIdeaWords) families[Join(idea)].push_back(&e);
    }
    for (const auto& [idea, members] : families) {
      if (members.size() <= kIdeaFamily) continue;
      std::string places;
      // Starts at 1 because the first member is already named as the place of the problem.
      for (std::size_t i = 1; i < members.size(); ++i) places += (i > 1 ? ", " : "") + members[i]->where;
      Problem(members[0]->where, std::to_string(members.size()) + " dares of one idea (\"" + idea + "\", " +
                                     std::to_string(kIdeaFamily) + " at most), also " + places);
    }
  }

  // No two entries of a pool with the same words; with `near`, none with all words but one the same.
  void Distinct(const std::vector<PoolEntry>& pool, bool near) {
    // Both maps go from joined words to the index of the first entry that had them, so later
    // entries are reported against that first one.
    std::map<std::string, std::size_t> whole, withGap;
    std::set<std::pair<std::size_t, std::size_t>> reported;
    for (std::size_t e = 0; e < pool.size(); ++e) {
      auto words = WordsOf(pool[e].text);
      std::string key = Join(words);
      // emplace leaves an existing key alone and returns it, which gives the earlier entry. A full
      // duplicate stops here, or it would also match itself as a near duplicate at each gap.
      if (auto [it, fresh] = whole.emplace(key, e); !fresh) {
        Problem(pool[e].where, "duplicate of " + pool[it->second].where + ": " + Quote(pool[e].text));
        continue;
      }
      if (!near || words.size() < kNearDuplicateWords) continue;
      for (std::size_t i = 0; i < words.size(); ++i) {
        auto gapped = words;
        // Blanks one word at a time, so two entries meet when they agree in all other places:
        // "kiss the hand of your friend" and "kiss the cheek of your friend" share a key when the
        // third word is blanked. An added or dropped word gives no match. The blank cannot be
        // mistaken for a word, since WordsOf drops control characters.
        gapped[i] = "\x01";
        auto [it, fresh] = withGap.emplace(Join(gapped), e);
        if (!fresh && reported.emplace(it->second, e).second)
          Problem(pool[e].where, "near duplicate of " + pool[it->second].where + ": " + Quote(pool[e].text) + " / " +
                                     Quote(pool[it->second].text));
      }
    }
  }

  std::string dir_;
  std::vector<std::string> problems_;
  engine::Fonts fonts_;
  DeckLibrary library_;
  // The lists of the language being checked at the moment.
  LintWords words_;
};

// A dash says that the file is not there, and 0 that it is there but holds nothing.
std::string Cell(bool present, std::size_t n) { return present ? std::to_string(n) : "—"; }

}  // namespace

// Works on code points, not bytes, so accented and Cyrillic capitals are changed too. The lint
// lists and the entries both go through here, which is what lets them match.
std::string LowerCase(std::string_view text) {
  std::string out;
  for (char32_t c : engine::DecodeUtf8(std::string(text))) out += engine::EncodeUtf8(LowerCodePoint(c));
  return out;
}

bool LooksLikeDeckTitle(const std::string& line) {
  std::string lower = LowerCase(line);
  // Looks behind the last dash or colon of each sort for a single word of kind: "Party — Dares" is
  // a title, while "Choose: truth or dare" is not, with three words behind the colon.
  for (std::string_view dash : {" — ", " – ", " - ", ": "}) {
    auto at = lower.rfind(dash);
    if (at == std::string::npos) continue;
    auto tail = WordsOf(lower.substr(at + dash.size()));
    if (tail.size() == 1 && kKindWords.count(tail[0])) return true;
  }
  // A bare name such as "Dares" or "Fun dares".
  auto words = WordsOf(lower);
  // Marks that end a sentence show that a short text is a prompt: "Fun dares" is a title, "Dare
  // me!" is not. An empty text has no words and is no title.
  bool sentence = lower.find_first_of(".?!") != std::string::npos;
  return !sentence && words.size() <= 2 && std::any_of(words.begin(), words.end(), [](const std::string& w) { return kKindWords.count(w) > 0; });
}

// Each call starts with a fresh Checker, so nothing is carried over. An empty result means that no
// check found a problem.
std::vector<std::string> CheckContent(const std::string& contentDir) { return Checker(contentDir).Run(); }

std::vector<std::string> CoupleSentenceProblems(const std::string& sentence, bool truth, GameLanguage language,
                                                const std::string& first, const std::string& second) {
  std::vector<std::string> out;
  auto said = [&](const std::string& what) { out.push_back(what + ": " + Quote(sentence)); };
  // Each name has to be there once: none means that a place was left out, two that it was filled
  // twice. The names must not be empty, as the search moves on by their length.
  for (const std::string* name : {&first, &second}) {
    std::size_t n = 0;
    for (auto at = sentence.find(*name); at != std::string::npos; at = sentence.find(*name, at + name->size())) ++n;
    if (n != 1) said("put together, the name " + Quote(*name) + " is there " + std::to_string(n) + " times, not once");
  }
  // Any opening brace left over is reported, so a misspelt place is caught as well as {a} and {b}.
  if (sentence.find("{a}") != std::string::npos || sentence.find("{b}") != std::string::npos || sentence.find('{') != std::string::npos)
    said("a place the game does not fill");
  if (sentence.find("  ") != std::string::npos) said("put together, a doubled space");
  if (sentence.find(" ,") != std::string::npos) said("put together, a space before a comma");
  // A capital where a sentence starts: at the start and after ". ", "! ", "? ".
  auto cps = engine::DecodeUtf8(sentence);
  bool start = true;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    // Waits for the first letter or digit, so an opening "¿" or a quote before it is passed over:
    // in "¿Quién" the Q is tested.
    if (start && IsWordCodePoint(c)) {
      if (LowerCodePoint(c) == c && !(c >= '0' && c <= '9')) said("put together, a sentence starts in lower case");
      start = false;
    }
    // The mark needs a space behind it, so the point in "3.5" starts no new sentence.
    if ((c == '.' || c == '!' || c == '?') && i + 1 < cps.size() && cps[i + 1] == ' ') start = true;
  }
  if (truth) {
    bool french = language == GameLanguage::French;
    if (french ? !EndsWith(sentence, "\u00A0?") : !EndsWith(sentence, "?"))
      said(french ? "a French question ends in a no-break space and \"?\"" : "a question ends in \"?\"");
    if (language == GameLanguage::Spanish && sentence.find("¿") == std::string::npos) said("a Spanish question holds \"¿\"");
  } else if (PunctuationAtEdge(sentence) && !EndsWith(sentence, "!")) {
    // An exclamation mark at the end is let through, so a dare written as "¡Baila!" passes.
    said("a dare ends without a mark");
  }
  if (language == GameLanguage::French)
    for (std::size_t i = 1; i < cps.size(); ++i)
      if ((cps[i] == '?' || cps[i] == '!' || cps[i] == ':' || cps[i] == ';') && cps[i - 1] != 0xA0 && cps[i - 1] != 0x202F) {
        said("French sets a no-break space before ? ! : ;");
        // One problem for a sentence, however many marks in it lack the space.
        break;
      }
  return out;
}

// Judges one text alone, without tags. What is wrong with the list file is dropped, so without
// that file the lists are empty and the result is empty too. A text ending in "?" is taken as a
// question, which lifts the rules that hold for dares only.
std::vector<std::string> RulesBroken(const std::string& contentDir, GameLanguage language, const std::string& text) {
  LintWords words = ReadLintWords(contentDir, language, [](const std::string&, const std::string&) {});
  return BrokenRules(words, text, EndsWith(text, "?"));
}

std::string CountsTable(const std::string& dir) {
  std::ostringstream out;
  out << "| entries |";
  for (GameLanguage lang : kContentLanguages) out << " " << LanguageCode(lang) << " |";
  out << "\n|---|";
  // The colon at the right end aligns the numbers to the right in Markdown.
  for (std::size_t i = 0; i < kContentLanguages.size(); ++i) out << "---:|";
  out << "\n";
  // Asks count for one cell per language, in the same order as the heading, so the columns line
  // up. The lambdas passed in may capture by reference, as they are called before row returns.
  auto row = [&](const std::string& name, auto count) {
    out << "| " << name << " |";
    for (GameLanguage lang : kContentLanguages) out << " " << count(lang) << " |";
    out << "\n";
  };
  auto exists = [&](const std::string& relative) { return fs::exists(dir + "/" + relative); };
  DeckLibrary lib = DeckLibrary::Read(dir);
  auto all = lib.AllDecks();
  for (int fi = 0; fi < kFamilyCount; ++fi)
    for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
      auto family = static_cast<Family>(fi);
      // The names are picked by the family's number, so kDeckNames has to keep the order of the
      // families.
      row(std::string(kDeckNames[fi]) + " " + Kind(kind), [&](GameLanguage lang) {
        return Cell(exists(DeckPath(family, kind, lang)), all[DeckName(family, kind, lang)].size());
      });
    }
  // Read ahead for all languages, because the rows go deck by deck and would otherwise read the
  // same file again for each row.
  std::map<GameLanguage, PrizeTable> prizes;
  for (GameLanguage lang : kContentLanguages)
    prizes[lang] = ReadPrizeFile(dir + "/prizes/" + std::string(LanguageCode(lang)) + ".json", nullptr);
  for (const char* deck : kPrizeDecks)
    row(std::string(deck) + " prizes", [&](GameLanguage lang) {
      return Cell(exists("prizes/" + std::string(LanguageCode(lang)) + ".json"), prizes[lang][deck].size());
    });
  std::map<GameLanguage, DeckListTable> forfeits;
  for (GameLanguage lang : kContentLanguages) forfeits[lang] = ReadForfeits(dir, lang, nullptr);
  for (const char* deck : kDeckListNames)
    row(std::string(deck) + " forfeits", [&](GameLanguage lang) {
      return Cell(exists(ForfeitsPath(lang)), forfeits[lang][deck].size());
    });
  for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth})
    for (int level : kCouplesLevels)
      row("couples " + Kind(kind) + ", level " + std::to_string(level) + (level == 0 ? " (…D)" : " (…S)"), [&](GameLanguage lang) {
        return Cell(exists(CouplesDeckPath(kind, level, lang)), ReadCouplesDeck(dir, kind, level, lang, nullptr).size());
      });
  for (const char* mode : kFormModes)
    for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth})
      row(std::string("form ") + Kind(kind) + ", mode " + mode, [&](GameLanguage lang) {
        // Both have to hold before the file is read; otherwise the cell shows a dash.
        bool present = HasFormDefaults(lang) && exists(FormDefaultsPath(lang));
        return Cell(present, present ? ReadFormDefaults(dir, lang, nullptr)[mode].Of(kind).size() : 0);
      });
  for (const char* level : kPresetLevels)
    for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth})
      row(std::string("couples preset ") + Kind(kind) + ", level " + level, [&](GameLanguage lang) {
        bool present = HasCouplesPresets(lang) && exists(CouplesPresetsPath(lang));
        return Cell(present, present ? ReadCouplesPresets(dir, lang, nullptr)[level].Of(kind).size() : 0);
      });
  row("infinity truths", [&](GameLanguage lang) {
    return Cell(exists(InfinityTruthsPath(lang)), ReadInfinityTruths(dir, lang, nullptr).size());
  });
  return out.str();
}

std::optional<std::string> TableInReadme(const std::string& readme) {
  auto begin = readme.find(kCountsBegin), end = readme.find(kCountsEnd);
  // Without both markers in the right order there is no table to speak of. That is nullopt, while
  // markers with nothing between them give an empty string.
  if (begin == std::string::npos || end == std::string::npos || end < begin) return std::nullopt;
  begin += kCountsBegin.size();
  std::string table = readme.substr(begin, end - begin);
  // Drops the line ends around the table and puts one back, which is how CountsTable ends its
  // text. What ReadmeWithTable wrote therefore comes back equal to the table it was given.
  auto first = table.find_first_not_of('\n'), last = table.find_last_not_of('\n');
  return first == std::string::npos ? std::string() : table.substr(first, last - first + 1) + "\n";
}

std::optional<std::string> ReadmeWithTable(const std::string& readme, const std::string& table) {
  auto begin = readme.find(kCountsBegin), end = readme.find(kCountsEnd);
  if (begin == std::string::npos || end == std::string::npos || end < begin) return std::nullopt;
  begin += kCountsBegin.size();
  // The text outside the markers and the markers themselves are kept, so the table can be replaced
  // again later. Putting in the same table a second time changes nothing.
  return readme.substr(0, begin) + "\n" + table + readme.substr(end);
}

}  // namespace lint
