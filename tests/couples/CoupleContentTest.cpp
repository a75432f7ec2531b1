/*
 * Checks the couples game's texts, first the way they are read and then the texts themselves.
 * Small files written to a temporary directory show what the deck and preset readers keep, refuse
 * and report. The shipped content is then held to rules on entry counts, repeats, punctuation next
 * to a name, fit in the round's prompt box and exact presets at given slots. The last test follows
 * one shipped preset through the menu's set-up page, from its placeholder to the stored value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "couples/CoupleDecks.h"
#include "couples/CouplePresets.h"
#include "couples/CoupleSentences.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "game-state/ResourceDir.h"
#include "tests/couples/CouplesFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The parent directories are made first because an ofstream does not create them. Binary mode
// keeps "\r\n" as the test wrote it on platforms that translate line ends.
void Write(const TempDir& dir, const std::string& relative, const std::string& text) {
  std::filesystem::path path = dir.Path() / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

constexpr GameLanguage kAll[] = {GameLanguage::Spanish, GameLanguage::English, GameLanguage::Portuguese,
                                 GameLanguage::French,  GameLanguage::Italian, GameLanguage::Indonesian,
                                 GameLanguage::Russian, GameLanguage::German};

std::string Content() { return ResourceDir() + "/content"; }

}  // namespace

TEST(CoupleContentFiles, DecksAreReadLineByLineAsWrittenAndMissingOnesAreReported) {
  TempDir dir;
  Write(dir, "couples/es/retosD.txt", ", baila con\r\n\nle canta a \n");
  Write(dir, "couples/it/retosItalioanoS.txt", "balla con\n");
  CoupleDecks decks = CoupleDecks::Read(dir.Path().string());
  // The "\r" and the blank line are gone, yet the space after "le canta a" stays: three line ends
  // in the file give two entries.
  EXPECT_EQ(decks.decks["retosD"], (std::vector<std::string>{", baila con", "le canta a "}));
  EXPECT_EQ(decks.decks["retosItalioanoS"], (std::vector<std::string>{"balla con"}));
  EXPECT_TRUE(decks.decks.count("verdadesItalianoS")) << "an empty deck stands in for a missing file";
  EXPECT_TRUE(decks.decks["verdadesItalianoS"].empty());
  // Eight languages, two sets and two kinds make 32 decks, present even without a file. Two files
  // were written, so the other 30 are reported.
  EXPECT_EQ(decks.decks.size(), 32u);
  EXPECT_EQ(decks.problems.size(), 30u);
}

TEST(CoupleContentFiles, PresetsNeedFifteenTextsOfEachKindAndKeepTheirSpaces) {
  TempDir dir;
  // Builds a JSON array of n strings, the given text first and "x" for the rest, so that 14 is one
  // text short and 15 just enough.
  auto list = [](const std::string& first, int n) {
    std::string out = "[\"" + first + "\"";
    for (int i = 1; i < n; ++i) out += ", \"x\"";
    return out + "]";
  };
  // Level 1 is complete and level 0 lacks one dare in the same file, which shows that a refused
  // level does not take its neighbour with it.
  Write(dir, "couples-presets/es.json",
        "{\"1\": {\"dares\": " + list(", Baila  por 1 minuto con", 15) + ", \"truths\": " + list("y", 15) +
            "}, \"0\": {\"dares\": " + list("a", 14) + ", \"truths\": " + list("b", 15) + "}}");
  Write(dir, "couples-presets/en.json", "{ not json");
  CouplePresets presets = CouplePresets::Read(dir.Path().string());
  ASSERT_NE(presets.Find(1, GameLanguage::Spanish), nullptr);
  EXPECT_EQ(presets.Find(1, GameLanguage::Spanish)->dares[0], ", Baila  por 1 minuto con");
  EXPECT_EQ(presets.Find(0, GameLanguage::Spanish), nullptr) << "a list of 14 is refused";
  EXPECT_EQ(presets.Find(1, GameLanguage::English), nullptr);
  EXPECT_EQ(presets.Find(1, GameLanguage::Indonesian), nullptr) << "a missing file gives none";
  // es level 0, en, and pt fr it id ru de missing
  EXPECT_EQ(presets.problems.size(), 8u);
}

// The shipped content, committed apart from the code.

TEST(CoupleContent, EveryDeckOfEveryLanguageHoldsFortyEntriesThatReadWellInTheSentences) {
  const CoupleDecks& decks = CoupleDecks::Shipped(Content());
  // The streamed message is evaluated when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(decks.problems.empty()) << decks.problems.front();
  for (GameLanguage language : kAll)
    for (int set : {0, 1})
      for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
        std::string name = CouplesDeckName(kind, set, language);
        const auto& deck = decks.decks.at(name);
        EXPECT_GE(deck.size(), 40u) << name;
        EXPECT_EQ(std::set<std::string>(deck.begin(), deck.end()).size(), deck.size()) << name << " repeats an entry";
        for (const std::string& entry : deck) {
          EXPECT_TRUE(entry.front() != ' ' && entry.back() != ' ') << name << ": " << entry;
          // An entry with places for the names is a sentence of its own and may end in punctuation
          // or begin with a capital, so continue skips the rules for entries that stand between
          // two names.
          if (HasPlaces(entry)) {
            // A whole sentence with both names' places.
            EXPECT_NE(entry.find(kFirstPlace), std::string::npos) << name << ": " << entry;
            EXPECT_NE(entry.find(kSecondPlace), std::string::npos) << name << ": " << entry;
            continue;
          }
          // A name comes before and after every other entry: it carries no end of sentence, no opening
          // mark and no capital of its own.
          EXPECT_EQ(entry.find_first_of("?!.,;:", entry.size() - 1), std::string::npos) << name << ": " << entry;
          // With position 0, rfind can match at the start alone. The mark takes two bytes in
          // UTF-8, so comparing it with front() would not work.
          EXPECT_NE(entry.rfind("¿", 0), 0u) << name << ": " << entry;
          EXPECT_FALSE(entry.front() >= 'A' && entry.front() <= 'Z') << name << ": " << entry;
          EXPECT_TRUE(entry.front() != ' ' && entry.back() != ' ') << name << ": " << entry;
        }
      }
}

TEST(CoupleContent, EverySentenceFitsThePromptBoxWithLongNames) {
  CouplesRound r;
  engine::Label& box = *r.Game().Verdad;
  r.h.Frame();
  engine::Vec2 size = box.GetObject().Size();
  engine::Fonts fonts;
  const CoupleDecks& decks = CoupleDecks::Shipped(Content());
  const std::string man = "Maximiliano", woman = "Esperanza";
  for (GameLanguage language : kAll)
    for (int set : {0, 1})
      for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth})
        for (const std::string& entry : decks.decks.at(CouplesDeckName(kind, set, language))) {
          // The two kinds take the names in opposite order, the man first for a truth and the
          // woman first for a dare, so both calls must keep their own order.
          std::string text = kind == DeckKind::Truth ? TruthSentence(man, entry, woman, language)
                                                       : DareSentence(woman, entry, man);
          auto lines = engine::LayoutText(fonts, text, box.style, 1.0f, static_cast<int>(size.x),
                                          static_cast<int>(size.y));
          EXPECT_TRUE(lines.fits) << text;
        }
}

TEST(CoupleContent, PresetsExistForEveryLanguageWithTheGivenExamplesExactlyAtTheirSlots) {
  const CouplePresets& presets = CouplePresets::Shipped(Content());
  EXPECT_TRUE(presets.problems.empty()) << presets.problems.front();
  for (GameLanguage language : CouplePresets::kLanguages)
    for (int set : {0, 1}) EXPECT_NE(presets.Find(set, language), nullptr) << LanguageCode(language) << " " << set;
  struct Example {
    int set;
    GameLanguage language;
    bool dare;
    int slot;
    const char* text;
  };
  const Example examples[] = {
      {1, GameLanguage::Spanish, true, 2, ", Baila  por 1 minuto con"},
      {1, GameLanguage::Spanish, true, 5, ", canta una musica por 1 minuto con"},
      {1, GameLanguage::Spanish, false, 3, ", conoces algun secreto de"},
      {1, GameLanguage::English, true, 2, ", dance salsa for 1 minute with"},
      {1, GameLanguage::English, true, 3, "Repeat everything you say for 2 minutes"},
      {1, GameLanguage::English, true, 5, ", sing a music for 1 minute with"},
      {1, GameLanguage::English, false, 3, ", you know some secret of"},
      {0, GameLanguage::English, true, 1, ", Stick your finger in the nose of"},
      {0, GameLanguage::Spanish, false, 2, ", conoces el primer amor de "},
  };
  for (const Example& e : examples) {
    const CouplePresetSet* set = presets.Find(e.set, e.language);
    ASSERT_NE(set, nullptr);
    // Slots count from 1 and the arrays from 0, so slot 2 reads index 1. Double and trailing
    // spaces in the expected texts count in the comparison.
    EXPECT_EQ((e.dare ? set->dares : set->truths)[e.slot - 1], e.text);
  }
}

TEST(CoupleContent, TheNormalLevelShowsTheMilderPresetsOnTheSetUp) {
  CouplesMenu m("en_US");
  LoadMenu(m.h);
  m.h.Find(kCouplesPanel)->SetActive(true);
  m.h.Frame();
  m.Panel().ShowPage(CouplesPanel::Setup);
  m.h.Frame();
  // Three names in each list fill the rows shown at the start; an empty shown field would keep the
  // page from going on to the prompts.
  for (int k = 0; k < 3; ++k) {
    m.Setup().M[k]->SetText("W");
    m.Setup().H[k]->SetText("M");
  }
  m.Tap("Continuar Parejas");
  EXPECT_EQ(m.Text("PRP2"), ", dance salsa for 1 minute with");
  m.Tap("Guardar Parejas");
  EXPECT_EQ(m.Str("RetoPA2"), ", dance salsa for 1 minute with");
}
