/*
 * Brings the services' panels into their visible states in four languages and saves a picture of
 * each state. The checks only make sure that a state was reached and its picture saved; the looks
 * are left to a person. Steps within a test build on each other, since preferences, typed texts
 * and open panels carry over to the next picture. Game time brings the panels up, while the tap
 * guard is waited out in real time.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "game-ui/TapGuard.h"
#include "services/ReportPanel.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"

// The services' panels as a player sees them, drawn to <build>/screenshots/services-*.png for review.
class ServiceScreens : public ::testing::TestWithParam<const char*> {
 protected:
  // The language ends the name, as in services-like-de_DE.png, so the four runs do not overwrite
  // each other's pictures.
  std::string Name(const std::string& what) { return "services-" + what + "-" + GetParam() + ".png"; }
};

TEST_P(ServiceScreens, MenuPanels) {
  Harness h(Lang(GetParam()));
  // 12 / 5 gives 2 games' worth of rounds, enough for the like panel.
  h.Prefs().SetInt(keys::Rounds, 12);
  h.Prefs().SetInt(keys::Descarga, 1);  // no promotion over it
  LoadMenu(h);
  // The hint is up shortly after 8 seconds and the like panel comes near 9, so 8.2 catches the
  // hint alone; 1.5 more makes 9.7.
  h.AdvanceGame(8.2);
  EXPECT_TRUE(h.SaveScreenshot(Name("hint")));
  h.AdvanceGame(1.5);
  EXPECT_TRUE(h.Visible("panelLike"));
  h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
  EXPECT_TRUE(h.SaveScreenshot(Name("like")));

  // Makes the rating panel due on the next visit: the counter stands at two. "CalifiApp" at 1
  // keeps the like panel away.
  h.Prefs().SetInt(keys::IniCounter, 2);
  h.Prefs().SetString(keys::OldTime, "x");
  h.Prefs().SetInt(keys::CalifiApp, 1);
  LoadMenu(h);
  h.AdvanceGame(6);
  h.AdvanceReal(TapGuard::kRealSeconds + 0.05);
  ASSERT_TRUE(h.Tap("Estrella 4"));
  h.AdvanceGame(1);
  EXPECT_TRUE(h.SaveScreenshot(Name("rating")));
  // A new choice replaces the last one, so nothing is reset between pictures.
  for (int stars : {1, 2, 3}) {
    h.Tap("Estrella " + std::to_string(stars));
    EXPECT_TRUE(h.SaveScreenshot(Name("rating-" + std::to_string(stars))));
  }
  h.Tap("AhoraNo");
  h.AdvanceGame(1);

  h.Platform().shareReceipt = {"/home/ana/Pictures/BRINDALIA/BRINDALIA-20240115-201500.png", true};
  h.Tap("Boton Compartir");
  h.AdvanceGame(0.5);
  EXPECT_TRUE(h.SaveScreenshot(Name("toast-text")));
}

TEST_P(ServiceScreens, ReportForm) {
  Harness h(Lang(GetParam()));
  LoadMenu(h);
  // Set before the tap, because opening the form checks the connection.
  h.Platform().reach = engine::Reachability::NotReachable;
  ASSERT_TRUE(h.Tap("Acceso report"));
  h.AdvanceGame(1.5);
  EXPECT_TRUE(h.SaveScreenshot(Name("report-offline")));
  h.Platform().reach = engine::Reachability::ViaLocalNetwork;
  // Nothing is typed yet, so this send brings up the request for a description.
  h.Tap("Enviar Reporte");
  h.Frames(2);
  EXPECT_TRUE(h.SaveScreenshot(Name("report-empty")));
  h.Get<engine::InputField>("correo")->SetText("ana@example.com");
  h.Get<engine::InputField>("descirpcion")->SetText("The bottle stopped between two players.\nIt happened twice.");
  // Keeps the sending state up for its picture; the timeout set below then ends that same post,
  // and the texts stay for the retry.
  h.Platform().answerPostAtOnce = false;
  h.Tap("Enviar Reporte");
  h.Frame();
  EXPECT_TRUE(h.SaveScreenshot(Name("report-sending")));
  h.Platform().postAnswer.Set({false, 0, "Timeout was reached", engine::HttpProblem::TimedOut});
  h.Frames(2);
  EXPECT_TRUE(h.SaveScreenshot(Name("report-failed")));
  h.Platform().answerPostAtOnce = true;
  h.Tap("Enviar Reporte");
  h.Frames(2);
  EXPECT_TRUE(h.SaveScreenshot(Name("report-sent")));
}

TEST_P(ServiceScreens, GameSharing) {
  BottleGame g({{"Ana", "Luis", "Eva"}, 1, 5, 1, 0, GetParam()});
  g.SpinToChoice();
  g.Dare();
  g.h.AdvanceGame(2);
  EXPECT_TRUE(g.h.SaveScreenshot(Name("dare")));
  g.h.Platform().shareReceipt = {"/home/ana/Pictures/BRINDALIA/BRINDALIA-20240115-201500.png", true};
  g.h.TapIn("Panel Reto", "Boton Compartir Carta");
  g.h.AdvanceGame(0.5);
  EXPECT_TRUE(g.h.SaveScreenshot(Name("dare-shared")));
}

// Each value is both the locale and a part of the file names.
INSTANTIATE_TEST_SUITE_P(Languages, ServiceScreens, ::testing::Values("en_US", "de_DE", "ru_RU", "es_ES"));
