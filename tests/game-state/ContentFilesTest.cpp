/*
 * Runs the readers of the game's texts over short literals and over files written to a temporary
 * folder, and compares both what they return and what they complain about. ReadPrompt carries its
 * problems in the Prompt it returns. The deck, preset and form readers append theirs to a vector
 * the caller passes in, so the last test depends on the order of its calls and on when that vector
 * is cleared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game-state/ContentFiles.h"
#include "tests/support/TempDir.h"

namespace {

struct MarkerCase {
  const char* line;
  const char* shown;
  // In the order touch, drink, timer, group, pair. A row that stops early leaves the rest off, so
  // {true, false, 0} is touch alone.
  PromptTags tags;
  const char* problem;  // a part of the one problem expected, or "" for none
};

class Markers : public ::testing::TestWithParam<MarkerCase> {};

void Write(const TempDir& dir, const std::string& relative, const std::string& text) {
  std::filesystem::path p = dir.Path() / relative;
  std::filesystem::create_directories(p.parent_path());
  // Binary mode keeps "\r\n" as the two bytes given on any platform. The stream is a temporary, so
  // the file is closed when this statement ends, before a reader opens it.
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

// Faulty markers still come off the text, but a timer outside its range sets nothing: "[timer 301]
// Too long" gives "Too long", no tags and one problem. An unknown tag stays in the text, and a
// marker after the first word is plain text.
TEST_P(Markers, AreTakenOffTheFrontAndKeptAsTags) {
  const MarkerCase& c = GetParam();
  Prompt p = ReadPrompt(c.line);
  EXPECT_EQ(p.text, c.shown);
  EXPECT_EQ(p.tags, c.tags);
  if (*c.problem) {
    ASSERT_EQ(p.problems.size(), 1u) << ::testing::PrintToString(p.problems);
    EXPECT_NE(p.problems[0].find(c.problem), std::string::npos) << p.problems[0];
  } else {
    EXPECT_TRUE(p.problems.empty()) << ::testing::PrintToString(p.problems);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Markers,
    ::testing::Values(
        //         line                                     shown             touch  drink  timer  problem
        MarkerCase{"Sing a song", "Sing a song", {}, ""},
        MarkerCase{"[touch] Hug them, if they agree", "Hug them, if they agree", {true, false, 0}, ""},
        MarkerCase{"[touch] [drink] [timer 30] Dance", "Dance", {true, true, 30}, ""},
        MarkerCase{"[timer 5] Short", "Short", {false, false, 5}, ""},
        MarkerCase{"[timer 300] Long", "Long", {false, false, 300}, ""},
        MarkerCase{"[timer 4] Too short", "Too short", {}, "from 5 to 300"},
        MarkerCase{"[timer 301] Too long", "Too long", {}, "from 5 to 300"},
        MarkerCase{"[timer ten] Words", "Words", {}, "from 5 to 300"},
        MarkerCase{"[drink] [touch] Toast", "Toast", {true, true, 0}, "out of order"},
        MarkerCase{"[touch] [touch] Twice", "Twice", {true, false, 0}, "repeated"},
        MarkerCase{"[touch]Glued", "Glued", {true, false, 0}, "one space"},
        MarkerCase{"[drink]  Wide", "Wide", {false, true, 0}, "one space"},
        MarkerCase{"[kiss] Unknown", "[kiss] Unknown", {}, "unknown tag"},
        MarkerCase{"Dance [touch] later", "Dance [touch] later", {}, ""},
        MarkerCase{"[group] Everyone points", "Everyone points", {false, false, 0, true, false}, ""},
        MarkerCase{"[touch] [timer 20] [pair] You and {2} dance", "You and {2} dance", {true, false, 20, false, true}, ""},
        MarkerCase{"[pair] [touch] Late", "Late", {true, false, 0, false, true}, "out of order"},
        MarkerCase{"[group] [pair] Both", "Both", {false, false, 0, true, true}, "group or for a pair, not both"}));

// Each mark is replaced, and the search has to go on after the inserted name: with "{2}x", a
// search from the start would find the new mark again and never end.
TEST(ContentFiles, APairEntryNamesItsSecondPlayerWhereItsMarkStands) {
  EXPECT_EQ(NamePartner("You and {2} build a tower.", "Luis"), "You and Luis build a tower.");
  EXPECT_EQ(NamePartner("No mark here.", "Luis"), "No mark here.");
  EXPECT_EQ(NamePartner("{2} and {2}", "{2}x"), "{2}x and {2}x") << "a name holding the mark is not read again";
}

// Level 0 ends in D and level 1 in S. Spanish adds no language part, and Italian spells its part
// differently for dares and truths, so a name cannot be put together from one word per language.
TEST(ContentFiles, CouplesDecksAreNamedByKindLevelAndLanguage) {
  EXPECT_EQ(CouplesDeckName(DeckKind::Dare, 0, GameLanguage::Spanish), "retosD");
  EXPECT_EQ(CouplesDeckName(DeckKind::Truth, 1, GameLanguage::Spanish), "verdadesS");
  EXPECT_EQ(CouplesDeckName(DeckKind::Dare, 1, GameLanguage::English), "retosIngleS");
  EXPECT_EQ(CouplesDeckName(DeckKind::Dare, 0, GameLanguage::Italian), "retosItalioanoD");
  EXPECT_EQ(CouplesDeckName(DeckKind::Truth, 0, GameLanguage::Italian), "verdadesItalianoD");
  EXPECT_EQ(CouplesDeckPath(DeckKind::Truth, 0, GameLanguage::German), "couples/de/verdadesAlemanD.txt");
}

TEST(ContentFiles, ReadersKeepTextsAsWrittenAndNameWhatIsWrong) {
  TempDir dir;
  // A "\r\n" ending, a blank line and a "\n" ending: the two texts must come back without line
  // ends and with no empty entry between them.
  Write(dir, "couples/en/retosIngleD.txt", "asks for a dance with\r\n\nsings for\n");
  Write(dir, "infinity/en.txt", "Cats or dogs?\n");
  // Level "0" has an empty list of dares and no truths key. The empty list is accepted; the absent
  // key is the one problem reported.
  Write(dir, "couples-presets/es.json",
        R"({"1": {"dares": [", Baila  por 1 minuto con"], "truths": [", conoces el primer amor de "]}, "0": {"dares": []}})");
  Write(dir, "forms/en.json", "[1, 2]");
  std::vector<std::string> problems;
  EXPECT_EQ(ReadCouplesDeck(dir.Path().string(), DeckKind::Dare, 0, GameLanguage::English, &problems),
            (std::vector<std::string>{"asks for a dance with", "sings for"}));
  EXPECT_EQ(ReadInfinityTruths(dir.Path().string(), GameLanguage::English, &problems), (std::vector<std::string>{"Cats or dogs?"}));
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

  DareTruthTable presets = ReadCouplesPresets(dir.Path().string(), GameLanguage::Spanish, &problems);
  EXPECT_EQ(presets["1"].dares, (std::vector<std::string>{", Baila  por 1 minuto con"})) << "spaces are part of the text";
  EXPECT_EQ(presets["1"].truths, (std::vector<std::string>{", conoces el primer amor de "}));
  EXPECT_EQ(problems, (std::vector<std::string>{"couples-presets/es.json: \"0\" has no list of truths"}));

  problems.clear();
  EXPECT_TRUE(ReadFormDefaults(dir.Path().string(), GameLanguage::English, &problems).empty());
  ReadFormDefaults(dir.Path().string(), GameLanguage::French, &problems);
  ReadCouplesDeck(dir.Path().string(), DeckKind::Truth, 1, GameLanguage::Russian, &problems);
  EXPECT_EQ(problems, (std::vector<std::string>{"forms/en.json: not a JSON object", "forms/fr.json: missing",
                                                "couples/ru/verdadesRusoS.txt: missing"}));
}
