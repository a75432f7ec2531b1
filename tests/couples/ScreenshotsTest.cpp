// Pictures of the couples screens in three languages, written under the build folder's screenshots/ for
// looking at; each must render.
#include <gtest/gtest.h>

#include "tests/couples/CouplesFixture.h"

class CouplesScreens : public ::testing::TestWithParam<const char*> {};

TEST_P(CouplesScreens, RenderInEachLanguage) {
  std::string lang = GetParam();
  auto shot = [&](Harness& h, const std::string& what) {
    // A picture that fails is noted without ending the test, so the later ones are still written.
    // The language closes each name, as in couples-lists-es_ES.png, and keeps the three runs from
    // writing over each other.
    EXPECT_TRUE(h.SaveScreenshot("couples-" + what + "-" + lang + ".png"));
  };
  {
    CouplesMenu m(lang);
    m.Open();
    shot(m.h, "lists-empty");
    for (const char* w : {"Ana", "Eva", "Sol"}) m.AddWoman(w);
    for (const char* n : {"Juan", "Luis"}) m.AddMan(n);
    m.h.AdvanceGame(1);
    shot(m.h, "lists");
    m.Panel().ShowPage(CouplesPanel::Quick);
    for (const char* w : {"Lia", "Noa"}) {
      m.TypeInto("Text Input", w);
      m.Tap("Añadir Rapido");
    }
    m.h.AdvanceGame(1);
    shot(m.h, "quick");
    m.Panel().SetLevel(1);
    m.Quick().CambiarAHombre();
    m.h.AdvanceGame(1);
    shot(m.h, "quick-daring-men");
    m.Panel().ShowPage(CouplesPanel::Setup);
    m.h.AdvanceGame(1);
    shot(m.h, "setup-names");
    // Seven more rows bring the women to the ten the picture is named for; the same number of taps
    // on the other button takes them away again before the names are filled in.
    for (int i = 0; i < 7; ++i) m.Tap("ButtonMujeresMas");
    m.h.AdvanceGame(1);
    shot(m.h, "setup-names-ten");  // the tenth row stays clear of the hint under it
    for (int i = 0; i < 7; ++i) m.Tap("ButtonMujeresMenos");
    for (int k = 0; k < 3; ++k) {
      m.Setup().M[k]->SetText("M" + std::to_string(k + 1));
      m.Setup().H[k]->SetText("H" + std::to_string(k + 1));
    }
    m.Tap("Continuar Parejas");
    m.h.AdvanceGame(1);
    shot(m.h, "setup-prompts");
  }
  {
    CouplesMenu m(lang);
    LoadMenu(m.h);
    OpenModeSelection(m.h);
    CentreCard(m.h, "Carta parejas");
    shot(m.h, "card");
    m.Tap("Carta parejas");
    m.h.AdvanceGame(2);
    shot(m.h, "sheet");
  }
  CouplesRound r({{"Ana", "Eva", "Sol"}, {"Juan", "Luis", "Maximiliano"}, 0, lang});
  shot(r.h, "round-start");
  // The draw's random values have to be in place before the tap that starts it, so that the
  // pictures show the same round on each run.
  r.h.Rand().Script({20, 20});
  r.h.Tap("Button Sortear");
  r.h.AdvanceGame(3.1);
  shot(r.h, "round-drawing");
  // The times add up from the tap: 3.1 s for the drawing, 20.7 s for the man, 40.7 s for the pair
  // and 42.7 s for the choice.
  r.h.AdvanceGame(17);
  r.h.AdvanceGame(0.6);
  shot(r.h, "round-man");
  r.h.AdvanceGame(20);
  shot(r.h, "round-pair");
  r.h.AdvanceGame(2);
  shot(r.h, "round-choice");
  r.h.Tap("Button Verdad");
  r.h.AdvanceGame(1);
  shot(r.h, "round-truth");
  r.h.Tap("Button Reto");
  r.h.AdvanceGame(1);
  shot(r.h, "round-dare");

  CouplesRound any({{"Ana", "Eva"}, {"Juan", "Luis"}, 0, lang});
  // The round above was built before this preference was written, so the scene is loaded again to
  // start with it in place.
  any.h.Prefs().SetInt(keys::tipoPareja, 1);
  any.h.Load(scene::Couples);
  any.h.Frame();
  any.DrawPair();
  any.h.Tap("Button Reto");
  any.h.AdvanceGame(1);
  shot(any.h, "round-any-couple");
}

INSTANTIATE_TEST_SUITE_P(Languages, CouplesScreens, ::testing::Values("es_ES", "en_US", "fr_FR"));
