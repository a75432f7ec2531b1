/*
 * Plays short games and compares each prompt shown with the decks of the content library, and
 * checks that tags reach neither the labels nor the spoken sentences. Play drives the turns and
 * hands back the shown texts, while EntriesOf and AllDecks supply what they are compared with. One
 * test swaps in decks written to a temporary folder, and the last one compares the panels' labels
 * with the constants in TurnText.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "bottle/DeckLibrary.h"
#include "bottle/TurnPanels.h"
#include "bottle/orderReto.h"
#include "game-state/ResourceDir.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/support/TempDir.h"
#include "tools/contentlint/ContentLint.h"

namespace {

const DeckLibrary& Shipped() { return DeckLibrary::Shipped(ResourceDir() + "/content"); }

// Every entry of a language's decks of one kind, as the game shows them.
std::set<std::string> EntriesOf(const DeckLibrary& lib, GameLanguage lang, DeckKind kind) {
  std::set<std::string> out;
  // auto makes a copy here, so indexing it with [] cannot alter the library.
  auto all = lib.AllDecks();
  for (int f = 0; f < kFamilyCount; ++f)
    for (const auto& e : all[DeckName(static_cast<Family>(f), kind, lang)]) out.insert(e);
  return out;
}

// The timer tag is matched without its closing bracket because a number follows the word, as in
// "[timer 30]".
bool HasMarker(const std::string& s) {
  return s.find("[touch]") != std::string::npos || s.find("[drink]") != std::string::npos ||
         s.find("[timer") != std::string::npos;
}

// Plays turns through the game's controls, truths and dares by turns; returns what each turn showed, a
// [pair] entry's second player put back as the mark it was written with.
std::vector<std::pair<DeckKind, std::string>> Play(BottleGame& g, int turns) {
  std::vector<std::pair<DeckKind, std::string>> shown;
  for (int t = 0; t < turns; ++t) {
    // Truths and dares alternate, which also keeps the truth button available, since it goes away
    // after two truths in a row.
    bool truth = t % 2 == 0;
    DeckKind kind = truth ? DeckKind::Truth : DeckKind::Dare;
    // The second argument is false on turns 0, 3, 6 and so on. Within four turns both kinds meet
    // both values: truth false, dare true, truth true, dare false.
    std::string text = g.Turn(truth, t % 3 != 0);
    const std::string& partner = g.Bank().Partner(kind);
    // The empty partner has to be ruled out first: searching for an empty string succeeds at
    // position 0 and would put the mark in front of every prompt.
    if (auto at = partner.empty() ? std::string::npos : text.find(partner); at != std::string::npos)
      text.replace(at, partner.size(), kPartnerMark);
    shown.emplace_back(kind, text);
  }
  return shown;
}

void Write(const TempDir& dir, const std::string& relative, const std::string& text) {
  std::filesystem::path p = dir.Path() / relative;
  // An ofstream does not create missing folders, so they are made first. The unnamed stream below
  // closes at the end of its statement, which puts the text on disk before anything reads it.
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

struct LanguageCase {
  const char* locale;
  GameLanguage language;
};
class EveryLanguage : public ::testing::TestWithParam<LanguageCase> {};

}  // namespace

TEST(ShownPrompts, APlayedMixGameNeverShowsATitleLine) {
  // The limit of 50 rounds leaves room for all ten turns before the game could end.
  BottleGame g({{"Ana", "Luis", "Eva"}, mode::Mix, 50, 1, 1});
  auto dares = EntriesOf(Shipped(), GameLanguage::English, DeckKind::Dare);
  auto truths = EntriesOf(Shipped(), GameLanguage::English, DeckKind::Truth);
  for (const auto& [kind, text] : Play(g, 10)) {
    EXPECT_FALSE(lint::LooksLikeDeckTitle(text)) << text;
    // Mix may draw from any family, so the text is looked up among the entries of all of them. A
    // set holds each entry once, hence a count of exactly 1.
    EXPECT_EQ((kind == DeckKind::Dare ? dares : truths).count(text), 1u) << text;
  }
  // A Mix walk of one step shows a deck's first entry: that is a prompt too, in every slot.
  for (int slot = 0; slot < kMixSlots; ++slot)
    for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
      // The draw takes the scripted numbers in order, first the slot and then the length of the
      // walk: {2, 1} picks slot 2 and stops at deck[0].
      g.h.Rand().Script({static_cast<double>(slot), 1});
      kind == DeckKind::Dare ? g.Bank().GenerarRetos() : g.Bank().GeneradorVerdad();
      std::string text = (kind == DeckKind::Dare ? g.Bank().Reto : g.Bank().Verdad)->text;
      const auto& deck = g.Bank().Deck(FamilyOfMixSlot(slot), kind, GameLanguage::English);
      ASSERT_FALSE(deck.empty());
      EXPECT_EQ(text, deck[0]) << "slot " << slot;
      EXPECT_FALSE(lint::LooksLikeDeckTitle(text)) << "slot " << slot << ": " << text;
    }
}

TEST_P(EveryLanguage, APlayedGameShowsAndSaysOnlyThatLanguagesPromptsWithoutTags) {
  const LanguageCase& c = GetParam();
  for (int mode : {mode::Divertido, mode::Locos}) {  // a deck read whole and one the loader installs
    BottleGame::Setup s{{"Ana", "Luis", "Eva"}, mode, 50, 1, 1};
    s.language = c.locale;
    BottleGame g(s);
    // The optional is dereferenced without a test, so each mode in the loop has to belong to a
    // single family.
    Family family = *FamilyOfMode(mode);
    auto shipped = Shipped().AllDecks();
    for (const auto& [kind, text] : Play(g, 8)) {
      const auto& deck = g.Bank().Deck(family, kind, c.language);
      EXPECT_EQ(deck, shipped[DeckName(family, kind, c.language)]) << "the game plays the shipped deck";
      // Outside Mix the first entry is not drawn, so the search starts at the second and a shown
      // deck[0] fails. The deck needs at least one entry for begin() + 1 to be valid.
      EXPECT_NE(std::find(deck.begin() + 1, deck.end(), text), deck.end()) << c.locale << " mode " << mode << ": " << text;
      EXPECT_FALSE(HasMarker(text)) << text;
    }
    // Without this the loop over the sentences would also pass when nothing had been said.
    ASSERT_FALSE(g.h.Platform().sentences.empty());
    for (const auto& said : g.h.Platform().sentences) EXPECT_FALSE(HasMarker(said)) << said;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryLanguage,
                         ::testing::Values(LanguageCase{"es_ES", GameLanguage::Spanish},
                                           LanguageCase{"en_US", GameLanguage::English},
                                           LanguageCase{"pt_BR", GameLanguage::Portuguese},
                                           LanguageCase{"fr_FR", GameLanguage::French},
                                           LanguageCase{"it_IT", GameLanguage::Italian},
                                           LanguageCase{"id_ID", GameLanguage::Indonesian},
                                           LanguageCase{"ru_RU", GameLanguage::Russian},
                                           LanguageCase{"de_DE", GameLanguage::German}));

TEST(ShownPrompts, TagsNeverReachALabelOrTheVoice) {
  TempDir dir;
  // Every entry that can be drawn outside Mix is tagged.
  Write(dir, "decks/en/retosCasualIngle.txt",
        "[touch] Hug, if they agree\n[timer 30] Hop for thirty seconds\n[touch] [timer 10] Waltz\n");
  Write(dir, "decks/en/verdadesCasualIngle.txt", "[drink] Sip or soda?\n[touch] Hand or cheek?\n[timer 20] Twenty?\n");
  Write(dir, "blocks/en/retoBorrachosIngle.txt",
        "[drink] Sip, or water\n[touch] [drink] Toast, if they agree\n[drink] [timer 5] Cheers\n");
  Write(dir, "blocks/en/verdadesBorrachosIngle.txt",
        "[drink] Wine or juice?\n[drink] [timer 60] Gin or tea?\n[drink] Beer or cola?\n");
  // The texts expected below come from this library, so the two checks on each prompt pass
  // together only if the tags have been removed: "[touch] [timer 10] Waltz" has to appear as
  // "Waltz".
  DeckLibrary tagged = DeckLibrary::Read(dir.Path().string());
  for (int mode : {mode::Divertido, mode::Locos}) {
    BottleGame g({{"Ana", "Luis"}, mode, 50, 1, 1});
    // The two modes get their prompts by different routes, so both the decks and the loader's
    // blocks are replaced.
    g.Bank().decks = tagged.decks;
    g.h.Get<orderReto>("InputData")->inputs = tagged.blocks;  // before the loader's turn, 3 game seconds in
    auto all = tagged.AllDecks();
    // Six turns are three truths and three dares, against decks of three entries of which two can
    // be drawn.
    for (const auto& [kind, text] : Play(g, 6)) {
      const auto& deck = all[DeckName(*FamilyOfMode(mode), kind, GameLanguage::English)];
      EXPECT_NE(std::find(deck.begin() + 1, deck.end(), text), deck.end()) << text;
      EXPECT_FALSE(HasMarker(text)) << text;
    }
    // At least one sentence per turn is required. Further sentences are allowed and go through the
    // same check.
    ASSERT_GE(g.h.Platform().sentences.size(), 6u) << "every draw is said";
    for (const auto& said : g.h.Platform().sentences) EXPECT_FALSE(HasMarker(said)) << said;
  }
}

TEST(ShownPrompts, TheContentCheckMeasuresTheTurnPanelsRealTextBox) {
  BottleGame g;
  for (const char* name : {"Reto", "Verdad"}) {
    engine::Label& label = *g.h.Get<engine::Label>(name);
    // TurnText keeps the box and the style as constants, while the real labels exist only in a
    // loaded scene. Changing one side alone fails here.
    EXPECT_EQ(label.GetObject().Size(), TurnText::kBox) << name;
    EXPECT_EQ(label.style.size, TurnText::Style().size);
    EXPECT_EQ(label.style.bold, TurnText::Style().bold);
    EXPECT_EQ(label.style.lineSpacing, TurnText::Style().lineSpacing);
    // Padding would leave the text less room than the box size says.
    EXPECT_EQ(label.padding, 0);
  }
}
