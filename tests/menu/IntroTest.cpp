/*
 * Checks the intro's timetable up to the menu and the language of its tagline.
 */
#include <gtest/gtest.h>

#include "engine/ui/Animation.h"
#include "game-state/SceneIndex.h"
#include "tests/menu/MenuTestSupport.h"

// The steps add up to 2.4, 2.6, 3.9 and 4.1 real seconds, which brackets the fade between the
// first two and the scene change between the last two.
TEST(Intro, LeadsToTheMenuFourSecondsAfterItStarts) {
  Harness h;
  h.Load(scene::Intro);
  h.AdvanceReal(2.4);
  EXPECT_FALSE(h.Visible("Fade"));
  h.AdvanceReal(0.2);
  EXPECT_TRUE(h.Visible("Fade")) << "the fade shows with the closing animation";
  EXPECT_EQ(h.Get<engine::Animator>("Logo")->CurrentState(), "Salida");
  h.AdvanceReal(1.3);
  EXPECT_EQ(h.SceneIndex(), scene::Intro);
  EXPECT_EQ(h.Clock().timeScale, 1.0f) << "the intro runs on real time";
  h.AdvanceReal(0.2);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  EXPECT_EQ(h.Clock().timeScale, 4.0f) << "the menu's clock component has run";
}

TEST(Intro, TheTaglineFollowsTheDeviceLanguage) {
  Harness h(Lang("es_ES"));
  h.Load(scene::Intro);
  h.Frame();
  EXPECT_EQ(h.Text("Tagline"), "¿Verdad o reto?");
}
