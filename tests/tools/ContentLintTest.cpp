/*
 * Runs the content checker as a separate program on a folder of deliberately broken content and
 * looks for the expected lines in its output. The program's output and exit code are kept and
 * shared by the cases. One more test calls the title check directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/contentlint/ContentLint.h"

namespace {

// code stays -1 when the tool could not be started or was ended by a signal, which no normal exit
// code can equal.
struct Run {
  std::string out;
  int code = -1;
};

// The real tool on a folder of broken content, once for every case.
const Run& Broken() {
  static const Run run = [] {
    Run r;
    // Error output is merged in, so a failed case shows it too.
    std::string command = std::string(CONTENTLINT) + " " + BRINDALIA_TESTS_DIR + "/tools/broken-content 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    // Reads to the end of the output before pclose; otherwise the tool could fail while still
    // writing.
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) r.out.append(buf, n);
    int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }();
  return run;
}

// The parameter is the end of an expected output line.
class BrokenContent : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST(ContentLint, BrokenContentFailsWithOneProblemPerLine) {
  EXPECT_EQ(Broken().code, 1) << Broken().out;
  // The line breaks on both sides demand that this is the whole line.
  EXPECT_NE(Broken().out.find("\ndecks/en/retosIngleC.txt: missing\n"), std::string::npos) << "a missing deck";
}

TEST_P(BrokenContent, IsNamedWithItsPlace) {
  // Only the line's end is fixed by the added "\n", so a message with more text after it does not
  // match.
  EXPECT_NE(Broken().out.find(std::string(GetParam()) + "\n"), std::string::npos) << Broken().out;
}

// Entry numbers count from 1, so adding or removing lines in the broken files shifts the places
// expected here.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenContent,
    ::testing::Values(
        // the line the check prints
        "decks/en/verdadesCasualIngle.txt entry 1: a title line, not a prompt: \"Fun — Truths\"",
        "decks/en/retosCasualIngle.txt: 60 entries: 59 playable outside Mix, 60 wanted",
        "decks/en/verdadesCasualIngle.txt entry 61: near duplicate of decks/en/verdadesCasualIngle.txt entry 3: "
        "\"What would you swap for 3 golden apples?\" / \"What would you trade for 3 golden apples?\"",
        "blocks/en/retoBorrachosIngle.txt entry 2: duplicate of decks/en/retosCasualIngle.txt entry 1: "
        "\"describe a ACORN to the group in 3 words!\"",
        "blocks/en/retoBorrachosIngle.txt entry 59: touch without consent: \"Kiss the hand of the player on your right\"",
        "blocks/en/retoBorrachosIngle.txt entry 58: contact without the [touch] tag: "
        "\"Give the player on your left a hug, if they agree\"",
        "blocks/en/retoBorrachosIngle.txt entry 57: drink without a soft drink: \"Take a sip of your drink\"",
        "blocks/en/retoBorrachosIngle.txt entry 1: drinking without the [drink] tag: "
        "\"Raise your glass of water or soda and drink to the host\"",
        "blocks/en/retoBorrachosIngle.txt entry 60: a timer takes whole seconds from 5 to 300: \"[timer 500]\"",
        "blocks/en/retoBorrachosIngle.txt: a \"/\" would cut an entry in two",
        "prizes/en.json Locos 3: does not fit the prize panel at 80 % of its font size: \"Everyone at the table has to "
        "stand up, sing your favourite song from the very first verse to the very last one and then bow to you\"",
        "prizes/en.json Atrevido: 2 prizes, 15 wanted",
        "couples/en/verdadesIngleD.txt: 2 entries, 40 wanted",
        "couples/en/verdadesIngleD.txt entry 2: the game adds the question marks: "
        "\"what did you think the first time you saw?\"",
        "forms/en.json \"1\" dares 7: must be exactly \"Do 8 pushups\", not \"Do 8 push-ups\"",
        "lint/fr.json: missing: consent and soft drinks cannot be checked"));

TEST(ContentLint, TitlesAreToldFromPrompts) {
  for (const char* title :
       {"Fun — Dares", "Picantes - Retos", "Безумные — Действия", "Heiß — Pflicht", "Dares", "Fun truths"})
    EXPECT_TRUE(lint::LooksLikeDeckTitle(title)) << title;
  // These come close to titles: kind words before a colon or dash with several words after it, or
  // a short text of three words.
  for (const char* prompt : {"Truth or dare: pick one for the player on your left.", "Tell the truth — or drink water?",
                             "Pick a dare", "Sing your favourite song"})
    EXPECT_FALSE(lint::LooksLikeDeckTitle(prompt)) << prompt;
}
