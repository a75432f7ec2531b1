/*
 * Pins down how the bank picks, shows and speaks a prompt, and how deck text gets there from the
 * content files. The Bank helper starts a nameless game and waits for the loader; a test then
 * installs a small deck under its name, often scripts the random source, and reads the outcome
 * from the label and from the platform's list of spoken sentences. Where a player's own list is
 * tested, the preferences are written first and the scene is loaded again. The last tests cover
 * the loader's splitting, the tags on entries and the shipped decks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "bottle/DeckLibrary.h"
#include "bottle/orderReto.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("e" + std::to_string(i));
  return out;
}

// The bank of a nameless game in a mode, with the deck loader's work done.
struct Bank {
  explicit Bank(int mode, std::string language = "en_US", int voice = 0) : g(Setup(mode, std::move(language), voice)) {
    g.h.AdvanceGame(3.1);
  }
  static BottleGame::Setup Setup(int mode, std::string language, int voice) {
    BottleGame::Setup s{{}, mode, 10, 1, voice};
    s.language = std::move(language);
    return s;
  }
  GetData& b() { return g.Bank(); }
  std::string Dare() {
    b().GenerarRetos();
    return b().Reto->text;
  }
  std::string Truth() {
    b().GeneradorVerdad();
    return b().Verdad->text;
  }
  BottleGame g;
};

// Creates the folders first, since opening a file does not. Binary mode keeps the line ends
// exactly as given, and the temporary stream closes the file before the function returns.
void Write(const TempDir& dir, const std::string& relative, const std::string& text) {
  std::filesystem::path p = dir.Path() / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

TEST(Draws, OutsideMixAFixedDeckNeverDrawsItsFirstEntry) {
  for (int mode : {0, 3}) {
    Bank bank(mode);
    Family family = *FamilyOfMode(mode);
    bank.b().InstallDeck(DeckName(family, DeckKind::Dare, GameLanguage::English), Numbered(50));
    std::map<std::string, int> seen;
    // 4900 draws over 49 drawable entries average 100 each. The bound of 40 leaves wide room for
    // chance and still catches an entry that is badly neglected.
    for (int i = 0; i < 4900; ++i) ++seen[bank.Dare()];
    EXPECT_EQ(seen.count("e0"), 0u) << "mode " << mode;
    EXPECT_EQ(seen.size(), 49u) << "entries 1 to 49 all come up";
    for (auto& [entry, n] : seen) EXPECT_GT(n, 40) << entry << ": about 100 each";
  }
}

TEST(Draws, ShortDecksAndEmptyListsLeaveTheTextAlone) {
  Bank bank(1, "en_US", 1);
  bank.b().InstallDeck("retosCasualIngle", {"First", "Only one"});
  for (int i = 0; i < 20; ++i) EXPECT_EQ(bank.Dare(), "Only one") << "a deck of two always gives entry 1";
  // A marker text: if it is still there after a draw, nothing was shown.
  bank.b().Reto->text = "before";
  // Voice is on, so the twenty draws above have been spoken. They must be cleared for the check
  // that the empty draws say nothing.
  bank.g.h.Platform().sentences.clear();
  // The first deck holds only entry 0, which is never drawn outside Mix, and the second holds
  // nothing, so neither has anything to give.
  for (auto deck : {std::vector<std::string>{"First"}, std::vector<std::string>{}}) {
    bank.b().InstallDeck("retosCasualIngle", deck);
    EXPECT_EQ(bank.Dare(), "before");
  }
  EXPECT_TRUE(bank.g.h.Platform().sentences.empty()) << "nothing to say";
  Bank own(mode::Anadir);
  own.b().Verdad->text = "before";
  EXPECT_EQ(own.Truth(), "before") << "an own list with no entries";
}

TEST(Draws, TheSpokenSentenceJoinsNameTagAndText) {
  Bank bank(1, "es_ES", 1);
  bank.b().namesJugador = "Ana";
  bank.b().InstallDeck("retosCasualEsp", {"Primero", "Baila"});
  bank.b().InstallDeck("verdadesCasualEsp", {"¿Primero?", "¿Miedo?"});
  bank.Dare();
  bank.Truth();
  auto& said = bank.g.h.Platform().sentences;
  // Stops here on a wrong count, since both entries are indexed next. Each record is the language,
  // a bar, then the sentence; name, tag and text are joined with exactly these dots and spaces.
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0], "es|Ana...  Reto.Baila");
  EXPECT_EQ(said[1], "es|Ana...  Verdad.¿Miedo?");
  // No name is set here, so the sentence starts with the bare dots.
  Bank daring(0, "en_US", 1);
  daring.b().InstallDeck("retosTraviesoIngle", {"First", "Sing"});
  daring.Dare();
  EXPECT_EQ(daring.g.h.Platform().sentences.back(), "en|...   Dare.. Sing") << "Atrevido dares have their own tag";
}

TEST(OwnDeck, DrawsOverTheWholeListInAnyLanguage) {
  for (const char* locale : {"en_US", "ja_JP"}) {
    BottleGame::Setup s{{"Ana", "Luis"}, mode::Anadir, 10, 1, 1};
    s.language = locale;
    BottleGame g(s);
    auto& p = g.h.Prefs();
    for (auto [k, v] : {std::pair{"R1", "Dance"}, {"R2", "Sing"}, {"V1", "Secret?"}}) p.SetString(k, v);
    // Each list has two counters and both must match the number of stored entries: two dares, one
    // truth. The scene is loaded afterwards so that the bank reads them.
    p.SetInt(keys::countRreal, 2);
    p.SetInt(keys::retocount, 2);
    p.SetInt(keys::countVreal, 1);
    p.SetInt(keys::verdacount, 1);
    g.h.Load(scene::Game);
    g.h.Frame();
    GetData& bank = g.Bank();
    // Set by hand, because no spin has chosen a player.
    bank.namesJugador = "Ana";
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i) {
      bank.GenerarRetos();
      ++seen[bank.Reto->text];
    }
    EXPECT_EQ(seen.size(), 2u) << locale;
    // A fair draw gives about 200 of 400 with a standard deviation of 10, so 150 lies five
    // deviations below.
    EXPECT_GT(seen["Dance"], 150) << "each with equal chance";
    bank.GeneradorVerdad();
    // Cuts off everything up to the bar, because the language part is not what this test compares
    // across the two locales.
    EXPECT_EQ(g.h.Platform().sentences.back().substr(g.h.Platform().sentences.back().find('|') + 1),
              "Ana... Verdad.. Secret?");
  }
}

TEST(OwnDeck, NamelessPlaySpeaksTheTagWithoutAName) {
  BottleGame::Setup s{{}, mode::Anadir, 10, 1, 1};
  BottleGame g(s);
  g.h.Prefs().SetString("R1", "Dance");
  g.h.Prefs().SetInt(keys::countRreal, 1);
  g.h.Prefs().SetInt(keys::retocount, 1);
  g.h.Load(scene::Game);
  g.h.Frame();
  g.Bank().GenerarRetos();
  EXPECT_EQ(g.h.Platform().sentences.back(), "en|...  Reto.. Dance");
}

TEST(Mix, TheWalkShowsTheLastNonEmptyEntryAmongTheFirstK) {
  Bank bank(mode::Mix, "en_US", 1);
  bank.b().fresh = false;  // the draw as it is without fresh prompts
  std::string name = DeckName(FamilyOfMixSlot(3), DeckKind::Dare, GameLanguage::English);
  // The walk meets "", "second" and "" in turn. A blank does not overwrite the text, so "second"
  // stays although it is not the last entry visited; "last" at index 3 lies beyond k.
  bank.b().InstallDeck(name, {"", "second", "", "last"});
  bank.g.h.Rand().Script({3, 3});  // slot 3, k = 3: entries 0, 1, 2
  EXPECT_EQ(bank.Dare(), "second");
  EXPECT_EQ(bank.b().randoMix, 3);
  // Entries 0 to 2 are now blank, so the label keeps what the draw before left in it.
  bank.b().InstallDeck(name, {"", "", "", "last"});
  bank.g.h.Rand().Script({3, 3});
  EXPECT_EQ(bank.Dare(), "second") << "all empty: the text stays";
  bank.b().InstallDeck(name, {"first", "b", "c", "never"});
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) {
    // Only the slot is fixed; k is left to chance. With four entries it reaches 3 at most, so
    // index 3 stays out of reach, while k = 1 stops at entry 0.
    bank.g.h.Rand().Script({3});
    ++seen[bank.Dare()];
  }
  EXPECT_EQ(seen.count("never"), 0u) << "the last entry is never shown";
  EXPECT_GT(seen["first"], 0) << "entry 0 can be";
  EXPECT_TRUE(bank.g.h.Platform().sentences.empty()) << "a Mix draw is never spoken";
  bank.b().InstallDeck(name, {});
  bank.g.h.Rand().Script({3});
  EXPECT_NO_FATAL_FAILURE(bank.Dare()) << "an empty deck is walked safely";
}

TEST(TruthStreak, TruthsRaiseItDaresResetIt) {
  Bank bank(1, "ja_JP");
  for (int i = 0; i < 3; ++i) bank.Truth();
  EXPECT_EQ(bank.g.Bottle().countchoseverda, 3) << "raised even where nothing can be drawn";
  bank.Dare();
  EXPECT_EQ(bank.g.Bottle().countchoseverda, 0);
}

TEST(Draws, AStrangeModeDrawsNothing) {
  for (int mode : {9, -1}) {
    Bank bank(mode);
    bank.b().Reto->text = "before";
    EXPECT_EQ(bank.Dare(), "before") << mode;
  }
}

// A device in a language outside the eight would otherwise be dealt empty cards.
TEST(Draws, ALanguageOutsideTheEightPlaysTheEnglishDecks) {
  for (auto [mode, locale] : {std::pair{1, "ja_JP"}, std::pair{8, "ca_ES"}}) {
    Bank bank(mode, locale);
    bank.b().Reto->text = "before";
    std::string dare = bank.Dare();
    bool english = false;
    // Searches the English decks of all families, so the test need not know which one a mode draws
    // from. The marker "before" is in none of them, so a draw that gave nothing fails too.
    for (int f = 0; f < kFamilyCount; ++f) {
      const auto& deck = bank.b().Deck(static_cast<Family>(f), DeckKind::Dare, GameLanguage::English);
      english = english || std::find(deck.begin(), deck.end(), dare) != deck.end();
    }
    EXPECT_TRUE(english) << locale << ": " << dare;
  }
}

TEST(Loader, CutsBlocksIntoSentences) {
  // Slashes and line breaks both separate, a run of them counts as one, and blanks around a
  // sentence are trimmed.
  EXPECT_EQ(SplitSentences("a / b\n\nc//d \n"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitSentences("   \nx"), (std::vector<std::string>{"", "x"})) << "blanks alone make one empty sentence";
}

TEST(Loader, InstallsOnlyTheBlocksItHas) {
  Bank bank(1);
  // A copy, not a reference, so that it still holds the old deck after the loader has run.
  std::vector<std::string> before = bank.b().Deck(Family::Secreto, DeckKind::Truth, GameLanguage::German);
  auto& loader = *bank.g.h.Get<orderReto>("InputData");
  // Ten blocks fill positions 0 to 9 of the loader's table. Position 9 is therefore the last to be
  // replaced, and everything after it must keep its deck.
  loader.inputs.assign(10, "new / deck");
  loader.SetParametros();
  const auto& t = LoaderTable();
  EXPECT_EQ(bank.b().decks[DeckName(t[9].family, t[9].kind, t[9].language)], (std::vector<std::string>{"new", "deck"}));
  EXPECT_EQ(bank.b().Deck(Family::Secreto, DeckKind::Truth, GameLanguage::German), before) << "position 14 untouched";
}

TEST(Library, TakesTheTagsOffEveryEntryOfDecksAndBlocksAndKeepsThemEntryByEntry) {
  TempDir dir;
  Write(dir, "decks/en/retosCasualIngle.txt", "[touch] Hug, if they agree\nSing\n[timer 30] Hop for thirty seconds\n");
  // Covers a single tag, a blank entry, two tags on one entry and a tag the reader does not know.
  Write(dir, "blocks/en/retoBorrachosIngle.txt", "[drink] Sip your drink or water\n   \n[touch] [drink] Toast, if they agree\n[kiss] x\n");
  DeckLibrary lib = DeckLibrary::Read(dir.Path().string());
  EXPECT_EQ(lib.decks["retosCasualIngle"], (std::vector<std::string>{"Hug, if they agree", "Sing", "Hop for thirty seconds"}))
      << "line 0 is an entry like any other";
  // The fields are touch, drink and timer seconds, so [timer 30] gives {false, false, 30}. An
  // entry without tags still takes a place in the list, which keeps tags and texts in step.
  EXPECT_EQ(lib.Tags("retosCasualIngle"), (std::vector<PromptTags>{{true, false, 0}, {}, {false, false, 30}}));
  auto all = lib.AllDecks();
  // Known tags disappear from the text, but the unknown one stays in it and is reported below. The
  // report counts entries from 1, so entry 4 is index 3 here.
  EXPECT_EQ(all["retoBorrachosIngle"], (std::vector<std::string>{"Sip your drink or water", "", "Toast, if they agree", "[kiss] x"}));
  EXPECT_EQ(lib.Tags("retoBorrachosIngle"), (std::vector<PromptTags>{{false, true, 0}, {}, {true, true, 0}, {}}))
      << "a blank entry keeps its place";
  auto position = *LoaderPosition(Family::Borrachos, DeckKind::Dare, GameLanguage::English);
  EXPECT_EQ(SplitSentences(lib.blocks[position]), all["retoBorrachosIngle"]) << "the loader gets the texts without markers";
  EXPECT_NE(std::find(lib.problems.begin(), lib.problems.end(),
                      "blocks/en/retoBorrachosIngle.txt entry 4: unknown tag \"[kiss]\""),
            lib.problems.end());
  EXPECT_TRUE(lib.Tags("noSuchDeck").empty());
}

TEST(Content, EveryDeckGivesDrawsInEveryLanguage) {
  // Any mode will do, because the bank holds the decks of all families and languages.
  Bank bank(1);
  for (GameLanguage lang : kContentLanguages)
    for (int f = 0; f < kFamilyCount; ++f)
      for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth})
        EXPECT_GE(bank.b().Deck(static_cast<Family>(f), kind, lang).size(), 11u)
            << DeckName(static_cast<Family>(f), kind, lang);
  Bank german(mode::Suaves, "de_DE");
  std::string truth = german.Truth();
  const auto& deck = german.b().Deck(Family::Secreto, DeckKind::Truth, GameLanguage::German);
  // The search starts at entry 1, since entry 0 is never drawn outside Mix and finding the text
  // only there would be wrong.
  EXPECT_NE(std::find(deck.begin() + 1, deck.end(), truth), deck.end()) << "German mild truths come from their own deck";
}
