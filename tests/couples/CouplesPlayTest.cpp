// The couples round with what the bottle game offers: the pass, the players' limits, fresh prompts, the
// adults' question before the daring level, roles that take turns, names placed by the entry, reduced
// motion, high contrast, larger text and keyboard play.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "couples/CoupleSentences.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game-state/ResourceDir.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game-state/PlayerLimits.h"
#include "tests/couples/CouplesFixture.h"
#include "tests/support/LabelFit.h"

namespace {

// Loads the round again after changing what it reads when it starts.
void Reload(CouplesRound& r) {
  // The load builds a new Game2 with its own decks, so callers put their test decks in after this,
  // not before.
  r.h.Load(scene::Couples);
  r.h.Frame();
}

// Replaces one deck, the English dares of set 1 that the normal level plays, where Decks() swaps
// the whole map. Tags pair with entries by position; they are assigned even when empty, or the
// shipped tags would stay under the same name.
void DareDeck(CouplesRound& r, std::vector<std::string> entries, std::vector<PromptTags> tags = {}) {
  std::string name = CouplesDeckName(DeckKind::Dare, 1, GameLanguage::English);
  r.Game().decks[name] = std::move(entries);
  r.Game().tags[name] = std::move(tags);
}

}  // namespace

TEST(CouplesPass, OnceARoundANewPromptOfTheSameKindAndBackInTheNextRound) {
  CouplesRound r;
  DareDeck(r, {"dances with", "sings for", "winks at"});
  EXPECT_FALSE(r.h.Visible("Button Pasar")) << "nothing to pass before a round";
  r.DrawPair();
  r.h.Tap("Button Reto");
  std::string first = r.h.Text("Reto");
  ASSERT_TRUE(r.h.Visible("Caja Reto"));
  ASSERT_TRUE(r.h.TapIn("Caja Reto", "Button Pasar"));
  EXPECT_NE(r.h.Text("Reto"), first) << "a new dare, never the one passed";
  EXPECT_TRUE(r.h.Text("Reto").starts_with("Ana ")) << "of the same kind, for the same pair";
  r.h.Frame();
  EXPECT_FALSE(r.h.Visible("Button Pasar")) << "once a round";
  // Called past the hidden button: the game itself refuses a second pass in the round, not just
  // the screen.
  EXPECT_FALSE(r.Game().Pasar(DeckKind::Dare));
  EXPECT_TRUE(engine::Log::Contains("Paso el reto de la ronda 1"));
  r.DrawPair();
  r.h.Tap("Button Verdad");
  r.h.Frame();
  EXPECT_TRUE(r.h.Visible("Button Pasar")) << "a new round, a new pass";
}

// who sits out what | the entries dealt to the pair Ana and Juan
struct CoupleLimitCase {
  const char* name;
  bool noTouch, noDrink;
  const char* dealt;  // in order, joined by "|"
};
class CouplesLimits : public ::testing::TestWithParam<CoupleLimitCase> {};

// Twelve rounds are enough to see the whole allowed deck: fresh prompts deal each entry once
// before repeating one, and at most three are allowed. With Ana sitting out touch, "hugs" is left
// out and the joined result is "toasts with|waves at".
TEST_P(CouplesLimits, AnEntryTaggedForWhatEitherOfThePairSitsOutIsNeverDealt) {
  const CoupleLimitCase& c = GetParam();
  CouplesRound r;
  LimitsBook book;
  book.Set(c.name, {c.noTouch, c.noDrink});
  book.Write(r.h.Prefs());
  Reload(r);
  DareDeck(r, {"hugs", "toasts with", "waves at"}, {{true, false}, {false, true}, {}});
  std::set<std::string> dealt;
  for (int round = 0; round < 12; ++round) {
    r.DrawPair();
    r.h.Tap("Button Reto");
    std::string dare = r.h.Text("Reto");
    // For "Ana hugs Juan", 13 characters, this takes 13 - 4 - 5 = 4 from position 4: "hugs". It
    // depends on these two names and on Ana being the actor.
    dealt.insert(dare.substr(4, dare.size() - 4 - 5));  // between "Ana " and " Juan"
  }
  std::string joined;
  for (const auto& d : dealt) joined += (joined.empty() ? "" : "|") + d;
  EXPECT_EQ(joined, c.dealt);
}

INSTANTIATE_TEST_SUITE_P(
    Players, CouplesLimits,
    ::testing::Values(CoupleLimitCase{"Ana", true, false, "toasts with|waves at"},
                      CoupleLimitCase{"Juan", false, true, "hugs|waves at"},
                      CoupleLimitCase{"Juan", true, true, "waves at"},
                      CoupleLimitCase{"Eva", true, true, "hugs|toasts with|waves at"}),
    [](const auto& info) {
      // GoogleTest needs unique names without spaces or signs. Juan appears twice, so the flags
      // tell JuanNoDrink from JuanNoTouchNoDrink.
      return std::string(info.param.name) + (info.param.noTouch ? "NoTouch" : "") + (info.param.noDrink ? "NoDrink" : "");
    });

TEST(CouplesTags, TheShippedDecksCarryTheTagsThatSpareAPlayer) {
  const CoupleDecks& shipped = CoupleDecks::Shipped(ResourceDir() + "/content");
  for (const auto& [name, tags] : shipped.tags) {
    // Tags are matched to entries by index, so a missing or extra one would shift those after it.
    ASSERT_EQ(tags.size(), shipped.decks.at(name).size()) << name;
    if (name.starts_with("retos") && name.ends_with("S")) {
      EXPECT_TRUE(std::any_of(tags.begin(), tags.end(), [](const PromptTags& t) { return t.touch; }))
          << name << ": a kiss on the cheek or a hug is contact";
    }
  }
  // The message is evaluated on failure alone, when there is at least one problem, so front() has
  // an element to return.
  EXPECT_TRUE(shipped.problems.empty()) << shipped.problems.front();
}

TEST(CouplesFresh, EveryEntryComesUpOnceBeforeAnyComesUpAgainAcrossScenes) {
  CouplesRound r;
  std::vector<std::string> deck = {"a1", "a2", "a3", "a4", "a5"};
  std::set<std::string> seen;
  for (int round = 0; round < 5; ++round) {
    if (round == 3) Reload(r);  // the history is kept in the store
    // Set again in each round because the reload before the fourth one brings back the scene's own
    // decks; the same entries let the stored history still apply.
    DareDeck(r, deck);
    r.DrawPair();
    r.h.Tap("Button Reto");
    seen.insert(r.h.Text("Reto"));
  }
  EXPECT_EQ(seen.size(), 5u);
  // The history's key is bolsaParejas followed by the deck's name, here retosIngleS.
  EXPECT_FALSE(r.h.Prefs().GetString("bolsaParejasretosIngleS").empty());
}

TEST(CouplesAdults, TheDaringLevelAsksTheAdultsQuestionOnceInThePanelAndTheRound) {
  CouplesMenu m;
  m.Open();
  m.h.Prefs().DeleteKey(keys::mayores);  // the menu's loader takes the question as answered
  ASSERT_TRUE(m.Tap("Nivel Atrevido"));
  m.h.AdvanceGame(1);
  EXPECT_EQ(m.Panel().level, couples::Normal) << "not before the question is answered";
  EXPECT_TRUE(m.In("Panel Mayores")->ActiveInHierarchy());
  ASSERT_TRUE(m.h.TapIn(kCouplesPanel, "Volver Mayores"));
  m.h.AdvanceGame(1);
  EXPECT_EQ(m.Panel().level, couples::Normal);
  m.Tap("Nivel Atrevido");
  m.h.AdvanceGame(1);
  ASSERT_TRUE(m.h.TapIn(kCouplesPanel, "Si Mayores"));
  EXPECT_EQ(m.Panel().level, couples::Daring);
  EXPECT_EQ(m.Int(keys::mayores), 1);

  CouplesRound r;
  // The round was loaded with the question answered; deleting the key afterwards shows that the
  // tap on the level reads it anew.
  r.h.Prefs().DeleteKey(keys::mayores);
  ASSERT_TRUE(r.h.Tap("AtrevidoPareja"));
  r.h.Frame();
  EXPECT_EQ(r.h.Prefs().GetInt(keys::ModParejas), couples::Normal);
  EXPECT_TRUE(r.h.Visible("Panel Mayores"));
  ASSERT_TRUE(r.h.Tap("Si Mayores"));
  r.h.Frame();
  EXPECT_EQ(r.h.Prefs().GetInt(keys::ModParejas), couples::Daring);
}

TEST(CouplesAdults, ADaringLevelStoredBeforeTheQuestionAsksItAndTakingBackPlaysNormal) {
  for (bool yes : {true, false}) {
    CouplesRound r({{"Ana"}, {"Juan"}, couples::Daring, "en_US"});
    r.h.Prefs().DeleteKey(keys::mayores);
    // The constructor stores the question as answered, so the key is deleted and the scene loaded
    // again to start a daring round with no answer.
    Reload(r);
    ASSERT_TRUE(r.h.Visible("Panel Mayores"));
    ASSERT_TRUE(r.h.Tap(yes ? "Si Mayores" : "Volver Mayores"));
    r.h.AdvanceGame(2);
    EXPECT_EQ(r.h.Prefs().GetInt(keys::ModParejas), yes ? couples::Daring : couples::Normal) << yes;
    EXPECT_EQ(r.h.SceneIndex(), scene::Couples);
    EXPECT_FALSE(r.h.Visible("Panel Mayores"));
  }
}

// who plays | alternate in women and men | the dare's actor in rounds 1 to 4
struct CoupleRoleCase {
  const char* name;
  int anyCouple, alternate;
  const char* actors;  // by round, one space between
};
class CouplesRoles : public ::testing::TestWithParam<CoupleRoleCase> {};

// The one who does not take the dare answers the truth. Any couple takes turns even with the
// alternate key at 0: round 1 gives "Ana dances with Juan" and "Juan, do you like Ana?", round 2
// the reverse.
TEST_P(CouplesRoles, WhoTakesTheDareAndWhoAnswersTheTruth) {
  const CoupleRoleCase& c = GetParam();
  CouplesRound r;
  r.h.Prefs().SetInt(keys::tipoPareja, c.anyCouple);
  r.h.Prefs().SetInt(keys::alternarPareja, c.alternate);
  Reload(r);
  r.Decks({{"retosIngleS", {"dances with"}}, {"verdadesIngleS", {"do you like"}}});
  std::istringstream byRound(c.actors);
  int round = 0;
  for (std::string actor; byRound >> actor;) {
    ++round;
    r.DrawPair();
    r.h.Tap("Button Reto");
    r.h.Tap("Button Verdad");
    std::string other = actor == "Ana" ? "Juan" : "Ana";
    EXPECT_EQ(r.h.Text("Reto"), actor + " dances with " + other) << "round " << round;
    EXPECT_EQ(r.h.Text("Verdad"), other + ", do you like " + actor + "?") << "round " << round;
  }
  // The loop runs as long as there are actors listed, so this catches a case that lists fewer than
  // four.
  EXPECT_EQ(round, 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, CouplesRoles,
                         ::testing::Values(CoupleRoleCase{"WomenAndMen", 0, 0, "Ana Ana Ana Ana"},
                                           CoupleRoleCase{"WomenAndMenTakingTurns", 0, 1, "Ana Juan Ana Juan"},
                                           CoupleRoleCase{"AnyCouple", 1, 0, "Ana Juan Ana Juan"}),
                         [](const auto& info) { return std::string(info.param.name); });

// entry | the sentence for the actor (or the one asked) Ana and the other, Juan
struct CouplePlaceCase {
  const char* entry;
  bool truth;
  const char* sentence;
};
class CouplePlaces : public ::testing::TestWithParam<CouplePlaceCase> {};

// Calls the sentence functions without a scene. A truth entry with places keeps its own question
// mark, where the fixed form would add the other's name and a second mark.
TEST_P(CouplePlaces, AnEntryWithPlacesPutsTheNamesThereAndAddsNothing) {
  const CouplePlaceCase& c = GetParam();
  std::string shown = c.truth ? TruthSentence("Ana", c.entry, "Juan", GameLanguage::German)
                              : DareSentence("Ana", c.entry, "Juan");
  EXPECT_EQ(shown, c.sentence);
}

// "{c} {a" holds neither a whole {a} nor a whole {b}, so it is plain text in the fixed form: "Ana
// ", the entry, " Juan". The tests are named by index, as the entries have characters that test
// names cannot hold.
INSTANTIATE_TEST_SUITE_P(
    Entries, CouplePlaces,
    ::testing::Values(CouplePlaceCase{"{a} fragt {b}, ob {b} tanzen möchte", false, "Ana fragt Juan, ob Juan tanzen möchte"},
                      CouplePlaceCase{"{a}, was magst du an {b} am meisten?", true, "Ana, was magst du an Juan am meisten?"},
                      CouplePlaceCase{"{b} und {a} tanzen", false, "Juan und Ana tanzen"},
                      CouplePlaceCase{"tanzt mit", false, "Ana tanzt mit Juan"},  // no places: the fixed form
                      CouplePlaceCase{"{c} {a", false, "Ana {c} {a Juan"}),
    [](const auto& info) { return "Entry" + std::to_string(info.index); });

// {a} is whoever acts or is asked, so it changes person with the deck: Lena in the dare, Jonas in
// the truth. {b} is the other one.
TEST(CouplesRound, TheRoundPlacesTheNamesOfThePair) {
  CouplesRound r({{"Lena"}, {"Jonas"}, couples::Normal, "de_DE"});
  r.Decks({{"retosAlemanS", {"{a} bittet {b} um einen Tanz"}}, {"verdadesAlemanS", {"{a}, was schätzt {b} an dir?"}}});
  r.DrawPair();
  r.h.Tap("Button Reto");
  EXPECT_EQ(r.h.Text("Reto"), "Lena bittet Jonas um einen Tanz");
  r.h.Tap("Button Verdad");
  EXPECT_EQ(r.h.Text("Verdad"), "Jonas, was schätzt Lena an dir?");
}

TEST(CouplesReduceMotion, NoNameFlashesAndThePairIsRevealedWithinSeconds) {
  CouplesRound r({{"Ana", "Eva", "Sol"}, {"Juan", "Luis", "Pio"}, couples::Normal, "en_US"});
  r.h.Prefs().SetInt(keys::pocoMovimiento, 1);
  Reload(r);
  r.h.Tap("Button Sortear");
  std::set<std::string> shown;
  // Ten steps of 0.1 s watch the label through the first second; a flashing name would add itself
  // to the set. The man is then due by 1.4 s and the woman by 2.7 s of the game clock.
  for (int i = 0; i < 10; ++i) {
    r.h.AdvanceGame(0.1);
    shown.insert(r.h.Text("Hombre"));
  }
  EXPECT_EQ(shown, (std::set<std::string>{"?"})) << "no names flash by";
  r.h.AdvanceGame(0.4);
  EXPECT_NE(r.h.Text("Hombre"), "?");
  EXPECT_EQ(r.h.Text("Mujer"), "?");
  r.h.AdvanceGame(1.3);
  EXPECT_NE(r.h.Text("Mujer"), "?");
  EXPECT_TRUE(r.h.Visible("VoRPanel")) << "the pair in under three seconds";
  int ticks = 0;
  for (const auto& c : r.h.Platform().played) ticks += c.find("namechange") != std::string::npos;
  EXPECT_EQ(ticks, 0);
}

namespace {

double Luminance(double r, double g, double b) {
  auto f = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Every shown text of the scene against the colour that fills most of its box in the picture, and its
// ink against that colour: the ink is the pixel that stands out most from it.
void ExpectSevenToOne(Harness& h, const std::string& shot) {
  ASSERT_TRUE(h.SaveScreenshot(shot));
  SDL_Surface* loaded = IMG_Load(h.ArtifactPath(shot).c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 puts the bytes in memory as red, green, blue, alpha whatever the byte order of the
  // machine, which the reads of p[0] to p[2] rely on.
  SDL_Surface* px = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  int checked = 0;
  std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
    if (!o.ActiveSelf()) return;
    auto* label = o.Get<engine::Label>();
    if (label && !label->text.empty() && label->text != " ") {
      engine::Vec2 c[4];
      o.WorldCorners(c);
      int x0 = std::max(0, static_cast<int>(std::min({c[0].x, c[2].x}))), x1 = std::min(px->w, static_cast<int>(std::max({c[0].x, c[2].x})));
      // Scene y grows upwards and picture rows downwards, so the box is flipped: in a picture 1000
      // high, y from 200 to 300 becomes rows 700 to 800. Clamping keeps the reads inside the
      // pixels.
      int y0 = std::max(0, px->h - static_cast<int>(std::max({c[0].y, c[2].y}))), y1 = std::min(px->h, px->h - static_cast<int>(std::min({c[0].y, c[2].y})));
      std::map<std::uint32_t, int> counts;
      auto at = [&](int x, int y) { return static_cast<const std::uint8_t*>(px->pixels) + y * px->pitch + x * 4; };
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const std::uint8_t* p = at(x, y);
          // Five bits a channel put near shades in one bucket, so a soft gradient splits the
          // background less: 200 and 207 both give 25.
          ++counts[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)];
        }
      // A box wholly outside the picture counts no pixels, and max_element would then return
      // end().
      if (!counts.empty()) {
        auto back = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        // Turns a bucket back into the middle of its range: 25 becomes 25 * 8 + 4 = 204, which is
        // 0.8 of 255.
        auto channel = [](std::uint32_t key, int shift) { return (((key >> shift) & 31) * 8 + 4) / 255.0; };
        double bg = Luminance(channel(back, 10), channel(back, 5), channel(back, 0));
        // The ink is the label's own style colour, not sampled from the picture, so thin smoothed
        // strokes do not lower the result.
        engine::Color ink = label->style.color;
        double best = Contrast(Luminance(ink.r, ink.g, ink.b), bg);
        EXPECT_GE(best, 7.0) << o.name << " \"" << label->text << "\" in " << shot;
        ++checked;
      }
    }
    for (auto& child : o.Children()) walk(*child);
  };
  walk(h.Scene().Root());
  EXPECT_GT(checked, 5);
  SDL_FreeSurface(px);
}

}  // namespace

TEST(CouplesHighContrast, EveryShownTextStandsAtSevenToOneOnWhatIsDrawnBehindIt) {
  for (int level : {couples::Normal, couples::Daring}) {
    CouplesRound r({{"Ana"}, {"Juan"}, level, "en_US"});
    r.h.Prefs().SetInt(keys::altoContraste, 1);
    r.h.Prefs().SetInt(keys::mayores, 1);
    // The contrast key is stored before this load so that the theme takes it up; the check that
    // follows stops a run that would measure the ordinary colours.
    Reload(r);
    ASSERT_TRUE(engine::Theme::Current().highContrast);
    ExpectSevenToOne(r.h, "couples-contrast-start-" + std::to_string(level) + ".png");
    r.DrawPair();
    r.h.AdvanceGame(1);
    ExpectSevenToOne(r.h, "couples-contrast-choice-" + std::to_string(level) + ".png");
    r.h.Tap("Button Verdad");
    r.h.AdvanceGame(1);
    ExpectSevenToOne(r.h, "couples-contrast-truth-" + std::to_string(level) + ".png");
  }
}

TEST(CouplesLargerText, EveryTextOfTheRoundStillFitsInEveryLanguage) {
  CouplesRound r;
  r.h.Prefs().SetInt(keys::letraGrande, 1);
  Reload(r);
  ASSERT_GT(engine::Theme::Current().textScale, 1.0f);
  ExpectEveryTextFits(r.h);
}

TEST(CouplesKeyboard, ARoundIsPlayedWithTabAndEnterAlone) {
  CouplesRound r;
  // Moves the focus at most 30 times, so a control that cannot be reached gives false and not an
  // endless loop. The focus can be null, hence the check before its name is read.
  auto tabTo = [&r](const std::string& name) {
    for (int i = 0; i < 30; ++i) {
      r.h.Press(engine::NavKey::Next);
      if (r.h.Scene().keyFocus && r.h.Scene().keyFocus->name == name) return true;
    }
    return false;
  };
  ASSERT_TRUE(tabTo("Button Sortear"));
  r.h.Rand().Script({20, 20});
  r.h.Press(engine::NavKey::Activate);
  // Covers both scripted draws of 20 s, with a second to spare for the choice to open.
  r.h.AdvanceGame(41);
  ASSERT_TRUE(r.h.Visible("VoRPanel"));
  ASSERT_TRUE(tabTo("Button Reto"));
  r.h.Press(engine::NavKey::Activate);
  EXPECT_TRUE(r.h.Visible("Caja Reto"));
  EXPECT_TRUE(r.h.Text("Reto").starts_with("Ana ")) << r.h.Text("Reto");
  ASSERT_TRUE(tabTo("Button Pasar"));
  r.h.Press(engine::NavKey::Activate);
  EXPECT_FALSE(r.Game().CanPass());
}
