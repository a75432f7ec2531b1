#include <gtest/gtest.h>

#include "scenes/Scenes.h"
#include "tests/support/Harness.h"

TEST(Intro, LeadsToTheMenuFourSecondsAfterItStarts) {
  Harness h;
  h.Load(scene::Intro);
  h.AdvanceReal(3.9);
  EXPECT_EQ(h.SceneIndex(), scene::Intro);
  EXPECT_TRUE(h.Visible("Fade")) << "the fade shows with the closing animation";
  EXPECT_EQ(h.Clock().timeScale, 1.0f) << "the intro runs on real time";
  h.AdvanceReal(0.2);
  EXPECT_EQ(h.SceneIndex(), scene::Menu);
  EXPECT_EQ(h.Clock().timeScale, 4.0f) << "the menu's clock component has run";
}
