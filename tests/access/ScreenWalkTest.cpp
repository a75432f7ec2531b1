// The screen walker: opens every screen and panel of the game in a look and a language, and on the frame
// each one draws measures every text against the pixels behind it, checks that each text lies inside its
// box and that no two controls overlap. The pictures go to <build>/screenshots/walk-*.png.
//
// The test command walks every look in two languages; scripts/walk-screens.sh walks all eight
// (BRINDALIA_WALK=all). BRINDALIA_WALK_REPORT=1 goes on past a breach and prints every one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "bottle/DeckLibrary.h"
#include "couples/CouplesPanel.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/InputField.h"
#include "game-state/GameLanguage.h"
#include "game-ui/TapGuard.h"
#include "players/InputData.h"
#include "players/OwnDeckPanel.h"
#include "players/RosterPanel.h"
#include "services/ReportPanel.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/couples/CouplesFixture.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/support/ScreenCheck.h"

namespace {

struct Look {
  const char* name;
  bool contrast, larger;
};
constexpr Look kLooks[] = {{"plain", false, false}, {"contrast", true, false}, {"larger", false, true}, {"both", true, true}};

struct WalkCase {
  Look look;
  const char* locale;
};

// Every look is paired with every locale: 4 looks by 2 locales make 8 cases, and 4 by 8 make 32
// when the variable is exactly "all". The variable is read while the tests are registered, so it
// has to be set before the program starts.
std::vector<WalkCase> Cases() {
  std::vector<const char*> locales = {"en_US", "ru_RU"};
  if (const char* all = std::getenv("BRINDALIA_WALK"); all && std::string(all) == "all")
    locales = {"es_ES", "en_US", "pt_BR", "fr_FR", "it_IT", "id_ID", "ru_RU", "de_DE"};
  std::vector<WalkCase> out;
  for (const Look& look : kLooks)
    for (const char* locale : locales) out.push_back({look, locale});
  return out;
}

// Being set is enough: an empty value or 0 also turns the full report on.
bool ReportAll() { return std::getenv("BRINDALIA_WALK_REPORT") != nullptr; }

// Carries a breach out of Screen, through the steps, to Walk. A fatal assertion inside Screen
// would leave only Screen, and the walk would go on.
struct FirstBreach {
  std::string what;
};

}  // namespace

// Walks the game's screens for one look and locale, adding up what it finds. A test passes its
// steps to Walk, and the steps call Screen at each stop; the first breach ends the walk by
// exception, or in report mode is counted and fails the test at the end. Each test has a fresh
// fixture, so the totals cover that test alone, across however many harnesses it builds.
class ScreenWalk : public ::testing::TestWithParam<WalkCase> {
 protected:
  void SetUp() override {
    c_ = GetParam();
    // Only the contrast flag chooses the measure, so the "larger" look is held to the plain needs
    // and "both" to the high-contrast ones.
    needs_ = c_.look.contrast ? ContrastNeeds::HighContrast() : ContrastNeeds::Plain();
  }
  // Printed from the destructor, so a walk that stopped at a breach still reports how far it came
  // and its worst text.
  ~ScreenWalk() override {
    std::cout << "[walk] " << c_.look.name << " " << c_.locale << ": " << screens_ << " screens, " << texts_
              << " texts, worst " << worst_ << ":1 at " << worstText_ << "\n";
  }

  // The looks go into the store before a scene is built, as the settings page leaves them.
  void Looks(Harness& h) {
    h.Prefs().SetInt(keys::altoContraste, c_.look.contrast ? 1 : 0);
    h.Prefs().SetInt(keys::letraGrande, c_.look.larger ? 1 : 0);
  }
  Harness::Options Options() { return Lang(c_.locale); }

  void Screen(Harness& h, const std::string& name) {
    ScreenFindings f = CheckScreen(h, name, needs_);
    // Saved before the breaches are acted on, so the screen that ends a walk leaves its picture
    // too.
    h.SaveScreenshot("walk-" + std::string(c_.look.name) + "-" + c_.locale + "-" + name + ".png");
    ++screens_;
    texts_ += f.texts;
    // A screen without text has no text to measure and could pass unnoticed, so an empty one
    // counts as a failure by itself.
    EXPECT_GT(f.texts, 0) << name << " shows no text";
    if (f.worstRatio < worst_) {
      worst_ = f.worstRatio;
      worstText_ = f.worstText;
    }
    for (const std::string& b : f.breaches) {
      // Without the report, the breaches after the first are neither printed nor counted.
      if (!ReportAll()) throw FirstBreach{b};
      std::cout << "[breach] " << c_.look.name << " " << c_.locale << " " << b << "\n";
      ++breaches_;
    }
  }
  // Runs the steps and turns a thrown breach into one failure that names the look and locale. A
  // failed ASSERT within the steps returns from their lambda alone, so the count of breaches is
  // still checked afterwards.
  template <class Steps>
  void Walk(Steps steps) {
    try {
      steps();
    } catch (const FirstBreach& b) {
      FAIL() << c_.look.name << " look, " << c_.locale << ": " << b.what;
    }
    EXPECT_EQ(breaches_, 0);
  }

  WalkCase c_{};
  ContrastNeeds needs_;
  int screens_ = 0, texts_ = 0, breaches_ = 0;
  // Starts high so that a real ratio takes its place; after that only a lower one does, across all
  // screens of the test.
  double worst_ = 1000;
  std::string worstText_;
};

TEST_P(ScreenWalk, TheIntroAndTheMenu) {
  Walk([&] {
    {
      // The language screen has a harness of its own, gone at the end of this block, so nothing
      // from the intro reaches the menu's store below.
      Harness h(Options());
      Looks(h);
      h.Load(scene::Intro);
      h.AdvanceReal(4.5);
      h.AdvanceGame(2);
      Screen(h, "language");
    }
    Harness h(Options());
    Looks(h);
    h.Prefs().SetInt(keys::Descarga, 1);  // no promotion over the menu
    // Stored before the menu loads, so the roster and own-deck panels further down have entries to
    // draw and measure.
    for (const char* n : {"Ana", "Luis", "Eva"}) engine::NumberedList(h.Prefs(), keys::Roster).Add(n);
    for (const char* t : {"What do you pretend to like?", "Who here would you call at 3 a.m.?"})
      engine::NumberedList(h.Prefs(), keys::OwnTruths).Add(t);
    engine::NumberedList(h.Prefs(), keys::OwnDares).Add("Speak in rhymes until your next turn");
    // With the test platform's browser not opening, the tap on "Politica" below has a screen of
    // its own to check, pictured as "link".
    h.Platform().browserOpens = false;
    LoadMenu(h);
    h.AdvanceGame(6);
    Screen(h, "menu");
    h.Tap("Boton Ajustes");
    h.AdvanceGame(2);
    Screen(h, "settings");
    h.Tap("Mas Ajustes");
    h.AdvanceGame(1);
    Screen(h, "more-settings");
    // Both panels are switched off directly, without their close controls, so that the roster is
    // next checked without them around it.
    h.Find("Panel Mas Ajustes")->SetActive(false);
    h.Find("Panel Settings")->SetActive(false);

    h.Find(kRosterPanel)->SetActive(true);
    h.AdvanceGame(8);
    Screen(h, "roster");
    h.Find(kRosterPanel)->SetActive(false);

    h.Find(kOwnDeckPanel)->SetActive(true);
    h.AdvanceGame(1);
    Screen(h, "own-list");
    h.Tap("Pestaña Rapido");
    h.AdvanceGame(1);
    Screen(h, "own-quick");
    h.Find(kOwnDeckPanel)->SetActive(false);

    h.Find(kPromptFormPanel)->SetActive(true);
    h.AdvanceGame(7);
    Screen(h, "form-dares");
    h.Find(kPromptFormPanel)->Get<InputData>()->AñadirRetos();
    h.AdvanceGame(1);
    Screen(h, "form-truths");
    h.Find(kPromptFormPanel)->SetActive(false);

    // Asserted because a missed tap would leave the menu in view and have it checked again under
    // the name "report".
    ASSERT_TRUE(h.Tap("Acceso report"));
    h.AdvanceGame(1.5);
    Screen(h, "report");
    h.Back();
    h.AdvanceGame(1);

    ASSERT_TRUE(h.Tap("Politica"));
    h.AdvanceGame(1);
    Screen(h, "link");
    h.Back();
    h.AdvanceGame(1);

    // The Back before this one left the link screen; this one is pressed on the menu itself and
    // leads to the exit question.
    h.Back();
    h.AdvanceGame(2);
    Screen(h, "exit");
    h.Tap("Quedarme");
    h.AdvanceGame(1);

    OpenModeSelection(h);
    h.AdvanceGame(6);
    Screen(h, "carousel");
    CentreCard(h, "Carta caliente");
    h.Tap("Carta caliente");
    h.AdvanceGame(3);
    Screen(h, "sheet");
    h.Back();
    h.AdvanceGame(1);
    // Removed just before the second card is tapped, so that no stored value stands in the way of
    // the screen pictured as "adults".
    h.Prefs().DeleteKey(keys::mayores);
    CentreCard(h, "Carta sexuales");
    h.Tap("Carta sexuales");
    h.AdvanceGame(1);
    Screen(h, "adults");
  });
}

TEST_P(ScreenWalk, TheMenusPanelsOfItsOwn) {
  Walk([&] {
    {
      Harness h(Options());
      Looks(h);
      // Nine rounds make a count of 9 / 5 = 1, below the 2 the like panel needs, so that panel
      // stays out of the promotion's picture.
      h.Prefs().SetInt(keys::Rounds, 9);
      LoadMenu(h);
      h.AdvanceGame(3);
      Screen(h, "promotion");
    }
    {
      Harness h(Options());
      Looks(h);
      // Twelve rounds make 12 / 5 = 2, enough for the like panel, and the key on the next line
      // keeps the promotion away.
      h.Prefs().SetInt(keys::Rounds, 12);
      h.Prefs().SetInt(keys::Descarga, 1);
      LoadMenu(h);
      // Goes past the like panel's delay of 9 seconds; the real time after it outlasts TapGuard's
      // period by a small margin.
      h.AdvanceGame(9.7);
      h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
      Screen(h, "like");
    }
    Harness h(Options());
    Looks(h);
    h.Prefs().SetInt(keys::IniCounter, 2);
    h.Prefs().SetString(keys::OldTime, "x");
    // Marks the like panel's question as answered, so it is not scheduled over the rating panel.
    h.Prefs().SetInt(keys::CalifiApp, 1);
    LoadMenu(h);
    h.AdvanceGame(6);
    h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
    ASSERT_TRUE(h.Tap("Estrella 4"));
    h.AdvanceGame(1);
    Screen(h, "rating");
  });
}

TEST_P(ScreenWalk, TheBottleGame) {
  Walk([&] {
    {
      BottleGame::Setup s{{"Ana", "Luis", "Eva"}, mode::Divertido, 10};
      s.language = c_.locale;
      // BottleGame owns its harness, so the look's two settings go into the store through this
      // hook instead of through Looks.
      s.plant = [&](engine::PreferenceStore& p) {
        p.SetInt(keys::ReglaCon, 0);
        p.SetInt(keys::altoContraste, c_.look.contrast ? 1 : 0);
        p.SetInt(keys::letraGrande, c_.look.larger ? 1 : 0);
      };
      BottleGame rules(s);
      rules.h.AdvanceGame(2);
      Screen(rules.h, "rules");
    }
    BottleGame::Setup s{{"Ana", "Luis", "Eva"}, mode::Divertido, 2};
    s.language = c_.locale;
    s.plant = [&](engine::PreferenceStore& p) {
      p.SetInt(keys::altoContraste, c_.look.contrast ? 1 : 0);
      p.SetInt(keys::letraGrande, c_.look.larger ? 1 : 0);
    };
    BottleGame g(s);
    g.h.AdvanceGame(1);
    Screen(g.h, "table");
    g.h.Tap("Button Barajas");
    g.h.AdvanceGame(2);
    Screen(g.h, "decks");
    g.h.Back();
    g.h.AdvanceGame(1);
    g.SpinToChoice();
    g.h.AdvanceGame(1);
    Screen(g.h, "choice");
    g.Truth();
    g.h.AdvanceGame(1);
    Screen(g.h, "truth");
    g.TapIn("Panel Verdad", "Button Cumplido");
    g.h.AdvanceGame(10.5);
    // The name is built from the mode's family, the kind and the case's own language, so the
    // replacement goes into the deck this locale uses.
    std::string deck = DeckName(*FamilyOfMode(mode::Divertido), DeckKind::Dare, LanguageFromLocales({c_.locale}));
    g.Bank().InstallDeck(deck, {"-", "Hop on one foot for thirty seconds while telling the group about your last holiday."});
    // Tags match prompts by position: the "-" has an empty one and the second prompt carries 30,
    // the thirty seconds its text speaks of. This is done before the spin so that the dare that
    // follows is a timed one.
    g.Bank().tags[deck] = {{}, {false, false, 30}};
    g.SpinToChoice();
    g.Dare();
    g.h.AdvanceGame(1);
    Screen(g.h, "timed-dare");
    g.TapIn("Panel Reto", "Button Empezar");
    // Twelve real seconds into a dare of thirty, the timer is pictured while still running, with
    // about 18 left.
    g.h.AdvanceReal(12);
    Screen(g.h, "timer");
    g.TapIn("Panel Reto", "Button Pasar");
    g.h.AdvanceGame(1);
    Screen(g.h, "passed");
    g.h.Back();
    g.h.AdvanceGame(1);
    Screen(g.h, "leave");
    // Returns from the leave question to the same dare, which is then finished so that play can go
    // on to the standings.
    g.h.Tap("Seguir Jugando");
    g.h.AdvanceGame(1);
    g.TapIn("Panel Reto", "Button Cumplido");
    g.h.AdvanceGame(10.5);
    g.Turn(false, true);
    g.h.AdvanceGame(3);
    Screen(g.h, "standings-prize");

    // A second game without player names, for the screens that differ then. It reuses the same
    // hook, so it has the same look.
    BottleGame nameless({{}, mode::Divertido, 1, 1, 0, c_.locale, true, 7, s.plant});
    nameless.SpinToStop();
    nameless.h.AdvanceGame(1);
    nameless.Dare();
    nameless.h.AdvanceGame(1);
    Screen(nameless.h, "dare");
    nameless.TapIn("Panel Reto", "Button No Cumplido");
    nameless.h.AdvanceGame(1);
    Screen(nameless.h, "lose");
    nameless.h.Tap("Button Ok");
    nameless.h.AdvanceGame(1);
    Screen(nameless.h, "end-nameless");
  });
}

// The couples panel's pages and the couples round.
TEST_P(ScreenWalk, TheCouplesGame) {
  Walk([&] {
    {
      CouplesMenu m(c_.locale);
      Looks(m.h);
      StoreCouples(m.h, {"Ana", "Eva", "Sol"}, {"Juan", "Luis"});
      m.Open();
      Screen(m.h, "couples-lists");
      m.Panel().ShowPage(CouplesPanel::Quick);
      m.h.AdvanceGame(1);
      Screen(m.h, "couples-quick");
      m.Panel().ShowPage(CouplesPanel::Setup);
      m.h.AdvanceGame(1);
      Screen(m.h, "couples-setup-names");
      // Writes M1 to M3 and H1 to H3 before "Continuar Parejas" is tapped, since the next picture
      // is of the page that follows the names.
      for (int k = 0; k < 3; ++k) {
        m.Setup().M[k]->SetText("M" + std::to_string(k + 1));
        m.Setup().H[k]->SetText("H" + std::to_string(k + 1));
      }
      m.Tap("Continuar Parejas");
      m.h.AdvanceGame(1);
      Screen(m.h, "couples-setup-prompts");
    }
    CouplesRound::Setup s{{"Ana", "Eva", "Sol"}, {"Juan", "Luis", "Maximiliano"}, 0, c_.locale};
    CouplesRound r(s);
    // The round's harness exists by now but its scene is loaded on the next line, so the look is
    // in the store in time.
    Looks(r.h);
    r.h.Load(scene::Couples);
    r.h.Frame();
    r.h.AdvanceGame(1);
    Screen(r.h, "couples-round");
    r.DrawPair();
    r.h.AdvanceGame(2);
    Screen(r.h, "couples-choice");
    r.h.Tap("Button Verdad");
    r.h.AdvanceGame(1);
    Screen(r.h, "couples-truth");
  });
}

// Test names may hold only letters, digits and underscores, and must differ within the suite; look
// and locale give names such as plain_en_US.
INSTANTIATE_TEST_SUITE_P(LooksAndLanguages, ScreenWalk, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.look.name) + "_" + info.param.locale;
});
