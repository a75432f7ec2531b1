/*
 * Plays rounds of the couples scene through the harness and checks what a player would see and
 * hear: names, sentences, sounds, the round count and which buttons are usable. A CouplesRound
 * stores names, level, language and voice before it loads the scene, since the scene reads them as
 * it starts; known decks are put in after the load. DrawPair, or a scripted tap on the start, then
 * runs both draws on the game clock, and a truth or dare shown frees the start for the next round.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "tests/couples/CouplesFixture.h"
#include "game-state/ResourceDir.h"
#include "tests/support/LabelFit.h"

namespace {

// Counts the clips whose name holds this text since the harness was made, so the totals add up
// over a test and are not per round.
int Played(Harness& h, const std::string& clip) {
  int n = 0;
  for (const auto& c : h.Platform().played) n += c.find(clip) != std::string::npos;
  return n;
}

// One entry in each deck of both content sets of a language, each naming its deck.
std::map<std::string, std::vector<std::string>> OneEntryDecks(GameLanguage language, const std::string& truth,
                                                              const std::string& dare) {
  // Both sets are filled, so a round that dealt from the wrong one would show the wrong number:
  // "dare of set " becomes "dare of set 0" in one and "dare of set 1" in the other.
  std::map<std::string, std::vector<std::string>> decks;
  for (int set : {0, 1}) {
    decks[CouplesDeckName(DeckKind::Truth, set, language)] = {truth + std::to_string(set)};
    decks[CouplesDeckName(DeckKind::Dare, set, language)] = {dare + std::to_string(set)};
  }
  return decks;
}

}  // namespace

// device language, the language's decks, the truth sentence for the man Juan, the entry "te gusta" and the
// woman Ana
struct SentenceCase {
  const char* locale;
  GameLanguage language;
  const char* truth;
};

class CoupleSentence : public ::testing::TestWithParam<SentenceCase> {};

// The fixed parts around the same entry differ: Spanish adds an opening mark, French a no-break
// space before the closing one. The decks are of set 1, the one the normal level plays.
TEST_P(CoupleSentence, TheTruthIsAskedInTheLanguagesOwnQuestionForm) {
  const SentenceCase& c = GetParam();
  CouplesRound r({{"Ana"}, {"Juan"}, couples::Normal, c.locale});
  r.Decks({{CouplesDeckName(DeckKind::Truth, 1, c.language), {"te gusta"}},
           {CouplesDeckName(DeckKind::Dare, 1, c.language), {", baila con"}}});
  r.DrawPair();
  r.h.Tap("Button Verdad");
  EXPECT_EQ(r.h.Text("Verdad"), c.truth);
  r.h.Tap("Button Reto");
  EXPECT_EQ(r.h.Text("Reto"), "Ana , baila con Juan") << "one space each side of the entry, whatever it holds";
}

INSTANTIATE_TEST_SUITE_P(Languages, CoupleSentence,
                         ::testing::Values(SentenceCase{"es_ES", GameLanguage::Spanish, "Juan, ¿te gusta Ana?"},
                                           SentenceCase{"en_GB", GameLanguage::English, "Juan, te gusta Ana?"},
                                           SentenceCase{"fr_FR", GameLanguage::French, "Juan, te gusta Ana\u00A0?"},
                                           SentenceCase{"ru_RU", GameLanguage::Russian, "Juan, te gusta Ana?"},
                                           SentenceCase{"de_DE", GameLanguage::German, "Juan, te gusta Ana?"}));

TEST(CouplesRound, EachLevelDealsFromItsOwnSetOfDecks) {
  for (int level : {couples::Normal, couples::Daring}) {
    CouplesRound r({{"Ana"}, {"Juan"}, level, "en_US"});
    r.Decks(OneEntryDecks(GameLanguage::English, "truth of set ", "dare of set "));
    r.DrawPair();
    r.h.Tap("Button Verdad");
    r.h.Tap("Button Reto");
    // The normal level plays the milder set (1), the daring level the bolder one (0).
    std::string set = level == couples::Normal ? "1" : "0";
    EXPECT_EQ(r.h.Text("Verdad"), "Juan, truth of set " + set + " Ana?") << "level " << level;
    EXPECT_EQ(r.h.Text("Reto"), "Ana dare of set " + set + " Juan") << "level " << level;
  }
}

TEST(CouplesRound, ARoundDrawsTheManThenTheWomanAndOpensTheChoice) {
  CouplesRound r({{"Ana", "Eva", "Sol"}, {"Juan", "Luis", "Pio"}, couples::Normal, "es_ES"});
  EXPECT_FALSE(r.h.Visible("VoRPanel"));
  EXPECT_TRUE(r.StartUsable());
  // The scripted numbers are the seconds each draw lasts: 15 for the man, then 18 for the woman.
  r.h.Rand().Script({15, 18});
  r.h.Tap("Button Sortear");
  EXPECT_EQ(r.h.Text("Hombre"), "?");
  EXPECT_EQ(r.h.Text("Mujer"), "?");
  EXPECT_EQ(r.h.Text("Ronda"), "Ronda 1");
  EXPECT_FALSE(r.StartUsable());
  EXPECT_TRUE(r.Game().NullMenAni->IsPlaying());

  // The men flash by, one a second, with a tick each. The cursor starts where the women's loading left
  // it, past the three men, so the first tick (two seconds into the scene) only rewinds it.
  double started = r.h.Clock().Time();
  // Subtracting the time already spent lands on 2.6 s whatever the start took. The next looks fall
  // at 3.6 and 4.6 s, so each is well clear of a tick.
  r.h.AdvanceGame(2.6 - started);
  EXPECT_EQ(r.h.Text("Hombre"), "?");
  r.h.AdvanceGame(1);
  std::string first = r.h.Text("Hombre");
  EXPECT_EQ(first, "Juan");
  r.h.AdvanceGame(1);
  EXPECT_NE(r.h.Text("Hombre"), first);
  EXPECT_EQ(r.h.Text("Mujer"), "?") << "the women wait for the man";
  // One for each name shown so far; the tick that rewound the cursor played nothing.
  EXPECT_EQ(Played(r.h, "namechange"), 2);

  r.h.AdvanceGame(started + 15.05 - r.h.Clock().Time());
  EXPECT_FALSE(r.Game().starH);
  std::string man = r.h.Text("Hombre");
  r.h.AdvanceGame(0.5);
  EXPECT_EQ(Played(r.h, "final"), 1) << "the man is picked with the final sound";
  EXPECT_TRUE(r.Game().MenNameAni->IsPlaying());
  r.h.AdvanceGame(1);
  EXPECT_EQ(r.h.Text("Hombre"), man) << "the man's name stays while the women flash";
  EXPECT_EQ(r.h.Text("Mujer"), "Ana") << "from the first woman";
  EXPECT_FALSE(r.StartUsable());

  // The half second and the second above already belong to the woman's 18, so 16.5 remain.
  r.h.AdvanceGame(18 - 1.5);
  EXPECT_TRUE(r.h.Visible("VoRPanel"));
  EXPECT_FALSE(r.StartUsable()) << "unusable until a truth or a dare is shown";
  std::string woman = r.h.Text("Mujer");
  // Three more seconds would bring new names if the flashing had not stopped.
  r.h.AdvanceGame(3);
  EXPECT_EQ(r.h.Text("Mujer"), woman);
  EXPECT_EQ(Played(r.h, "final"), 2);
  EXPECT_TRUE(r.h.Visible("Pista Elegir"));
  EXPECT_TRUE(engine::Log::Contains("Pareja de la ronda 1: " + man + " y " + woman));

  ASSERT_TRUE(r.h.Tap("Button Reto"));
  EXPECT_TRUE(r.StartUsable());
  EXPECT_TRUE(r.h.Visible("Caja Reto"));
  EXPECT_TRUE(r.h.Tap("Button Verdad")) << "both choices stay open in a round, and again";
  EXPECT_TRUE(r.h.Visible("Caja Verdad"));
  EXPECT_FALSE(r.h.Visible("Caja Reto"));
  EXPECT_TRUE(r.h.Visible("VoRPanel"));
}

TEST(CouplesRound, TheCounterOnlyCountsUpAndEveryStartCountsForTheInstall) {
  CouplesRound r({{"Ana"}, {"Juan"}, couples::Normal, "es_ES"});
  // The stored total goes on from 4 to 14 over ten starts, while the label counts this scene's
  // rounds from 1.
  r.h.Prefs().SetInt(keys::Rounds, 4);
  for (int round = 1; round <= 10; ++round) {
    r.DrawPair();
    // The start button stays unusable until a truth or a dare is shown, so without this tap the
    // next DrawPair could not start a round.
    r.h.Tap("Button Verdad");
    EXPECT_EQ(r.h.Text("Ronda"), "Ronda " + std::to_string(round));
  }
  EXPECT_EQ(r.h.Prefs().GetInt(keys::Rounds), 14);
}

TEST(CouplesRound, OneNameAListIsDrawnEveryRound) {
  CouplesRound r({{"Ana"}, {"Juan"}, couples::Normal, "en_US"});
  for (int round = 0; round < 3; ++round) {
    r.DrawPair();
    EXPECT_EQ(r.h.Text("Hombre"), "Juan");
    EXPECT_EQ(r.h.Text("Mujer"), "Ana");
    r.h.Tap("Button Reto");
  }
}

// Built on a bare Harness because the fixture adds names through the numbered list and leaves no
// gaps. The men's slots up to 3 give Juan and Pio, with slot 2 missing; the women's give Ana
// alone, as slot 2 is empty, 3 missing and 4 past the top.
TEST(CouplesRound, NamesComeFromTheNonEmptySlotsUpToTheTopSlotInSlotOrder) {
  Harness h;
  auto& p = h.Prefs();
  p.SetString("H1", "Juan");
  p.SetString("H3", "Pio");
  p.SetInt(keys::countHreal, 3);
  p.SetInt(keys::hcount, 2);
  p.SetString("M1", "Ana");
  p.SetString("M2", "");
  p.SetString("M4", "Sol");  // above the top slot: the list editor never counted it
  p.SetInt(keys::countMreal, 3);
  p.SetInt(keys::mcount, 3);  // out of step: one more than the names there are
  h.Load(scene::Couples);
  h.Frame();
  Game2& g = *h.Get<Game2>("Game2");
  EXPECT_EQ(g.lastH, (std::vector<std::string>{"Juan", "Pio"}));
  EXPECT_EQ(g.lastM, (std::vector<std::string>{"Ana"})) << "no empty place to draw";
  h.Rand().Script({20, 20});
  h.Tap("Button Sortear");
  // Forty steps of a second span both draws of 20 s, so a blank place among the flashing names
  // would be seen.
  for (int i = 0; i < 40; ++i) {
    h.AdvanceGame(1);
    EXPECT_NE(h.Text("Hombre"), "");
    EXPECT_NE(h.Text("Mujer"), "");
  }
  EXPECT_EQ(h.Text("Mujer"), "Ana");
}

TEST(CouplesRound, AnEmptyListLeavesItsQuestionMarkInTheSentence) {
  CouplesRound r({{}, {"Juan"}, couples::Normal, "en_US"});
  r.Decks(OneEntryDecks(GameLanguage::English, "do you like", "dances with"));
  r.DrawPair();
  EXPECT_EQ(r.h.Text("Mujer"), "?");
  r.h.Tap("Button Verdad");
  // The entry "do you like1", a space, the "?" left where the woman's name would be, then the
  // sentence's own question mark.
  EXPECT_EQ(r.h.Text("Verdad"), "Juan, do you like1 ??");
}

TEST(CouplesRound, WithFreshPromptsOffTheEntryShownIsTheLastNonEmptyOneAmongTheFirstDrawn) {
  CouplesRound r({{"Ana"}, {"Juan"}, couples::Normal, "en_US"});
  // Read when the scene starts, so the load has to follow it; the decks come after the load, which
  // would replace them.
  r.h.Prefs().SetInt(keys::repite, 1);
  r.h.Load(scene::Couples);
  r.h.Frame();
  r.Decks({{"verdadesIngleS", {"one", "", "three", ""}}, {"retosIngleS", {"", ""}}});
  r.DrawPair();
  r.h.Rand().Script({2});  // entries 0 and 1: the first is the last with text
  r.h.Tap("Button Verdad");
  EXPECT_EQ(r.h.Text("Verdad"), "Juan, one Ana?");
  // The four entries drawn are "one", empty, "three", empty, so the last with text is the third.
  r.h.Rand().Script({4});
  r.h.Tap("Button Verdad");
  EXPECT_EQ(r.h.Text("Verdad"), "Juan, three Ana?");
  r.h.Tap("Button Reto");
  EXPECT_EQ(r.h.Text("Reto"), "") << "a deck of empty entries leaves the label as it was";
  EXPECT_FALSE(r.h.Visible("Caja Reto"));
  EXPECT_TRUE(r.StartUsable()) << "and the next round can start";
}

TEST(CouplesRound, ALanguageOutsideTheEightPlaysTheEnglishRound) {
  CouplesRound r({{"Ana", "Eva"}, {"Juan", "Luis"}, couples::Normal, "nl_NL"});
  r.DrawPair();
  EXPECT_EQ(r.h.Text("Ronda"), "Round 1");
  EXPECT_NE(r.h.Text("Hombre"), "?");
  EXPECT_NE(r.h.Text("Mujer"), "?");
  r.h.Tap("Button Verdad");
  std::string truth = r.h.Text("Verdad");
  EXPECT_TRUE(truth.starts_with(r.h.Text("Hombre") + ", ") && truth.ends_with(r.h.Text("Mujer") + "?")) << truth;
  r.h.Tap("Button Reto");
  EXPECT_TRUE(r.h.Text("Reto").starts_with(r.h.Text("Mujer") + " ")) << "a Dutch device taps Dare and gets an English dare";
  const auto& english = CoupleDecks::Shipped(ResourceDir() + "/content").decks.at("retosIngleS");
  // The shipped entry is not known beforehand, so the dare is searched for each one in turn, with
  // the spaces that set an entry off from the names.
  EXPECT_TRUE(std::any_of(english.begin(), english.end(), [&](const std::string& e) {
    return r.h.Text("Reto").find(" " + e + " ") != std::string::npos;
  }));
  EXPECT_TRUE(r.StartUsable());
}

TEST(CouplesRound, WithTheVoiceOnTheSentenceIsSpokenInTheLanguagesThatHaveOne) {
  for (int voice : {0, 1}) {
    CouplesRound r({{"Ana"}, {"Juan"}, couples::Normal, "pt_BR", voice});
    r.Decks(OneEntryDecks(GameLanguage::Portuguese, "gosta de", "dança com"));
    r.DrawPair();
    r.h.Tap("Button Reto");
    if (voice == 1) {
      // An ASSERT, since the next line reads the first sentence and would be out of range on an
      // empty list.
      ASSERT_EQ(r.h.Platform().sentences.size(), 1u);
      EXPECT_EQ(r.h.Platform().sentences[0], "pt|Ana dança com1 Juan");
    } else {
      EXPECT_TRUE(r.h.Platform().sentences.empty());
    }
  }
}

TEST(CouplesRound, TheScreenStaysAwakeAndTheWayBackLeadsToTheMenu) {
  CouplesRound r;
  EXPECT_TRUE(r.h.GetEngine().keepScreenAwake);
  StubGameScene(r.h);
  r.h.Tap("Button Salir");
  r.h.Frame();
  EXPECT_EQ(r.h.SceneIndex(), scene::Menu);

  // A second round, because the first has already left for the menu.
  CouplesRound back;
  back.h.Back();
  back.h.Frame();
  EXPECT_EQ(back.h.SceneIndex(), scene::Menu) << "the back key leaves at once: there is no score to lose";
}

TEST(CouplesRound, TheOtherLevelIsOfferedAndRestartsTheRoundThere) {
  CouplesRound r({{"Ana"}, {"Juan"}, couples::Daring, "en_US"});
  EXPECT_TRUE(r.h.Visible("NormalPareja"));
  EXPECT_FALSE(r.h.Visible("AtrevidoPareja"));
  // A round is drawn first so that the count is above 0 and the restart has something to reset.
  r.DrawPair();
  ASSERT_TRUE(r.h.Tap("NormalPareja"));
  r.h.Frame();
  EXPECT_EQ(r.h.Prefs().GetInt(keys::ModParejas), couples::Normal);
  EXPECT_EQ(r.h.SceneIndex(), scene::Couples);
  EXPECT_EQ(r.Game().RondaCount, 0) << "a new scene, a new count";
  EXPECT_TRUE(r.h.Visible("AtrevidoPareja"));
  EXPECT_FALSE(r.h.Visible("NormalPareja"));
}

TEST(CouplesRound, EveryTextOfTheRoundFitsItsControlInEveryLanguage) {
  CouplesRound r;
  ExpectEveryTextFits(r.h);
}
