/*
 * Runs the card carousel in a small scene of its own and checks how it centres, scales and lights
 * cards from frame to frame. The tests pick a starting scroll value, step frames, then read the
 * bar, the scales and the active flags. Five cards stand at 0, 0.25, 0.5, 0.75 and 1 on the bar,
 * so a start at 0.42 belongs to card 2.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/ScrollBar.h"
#include "menu/MenuTransition.h"
#include "tests/menu/MenuTestSupport.h"

namespace {

// Five cards, each with its backdrop and particles, under a carousel whose scroll bar starts at `value`.
struct FiveCards {
  MenuTransition* carousel = nullptr;
  engine::ScrollBar* bar = nullptr;
  // Borrowed from the scene, which owns the objects: an entry must not be read once its card is
  // destroyed.
  std::vector<engine::Object*> cards;

  FiveCards(Harness& h, float value) {
    // The builder captures `this`, so the fixture must outlive any run of it; a second run would
    // append five more cards to the list.
    LoadOwnScene(h, [this, value](engine::Scene& s) {
      engine::Object& root = s.Root();
      engine::Object& barObject = root.AddChild("Barra");
      bar = &barObject.Add<engine::ScrollBar>();
      bar->value = value;
      engine::Object& row = root.AddChild("Cartas");
      carousel = &row.Add<MenuTransition>();
      carousel->scrollbar = &barObject;
      for (int i = 0; i < 5; ++i) {
        cards.push_back(&row.AddChild("Carta " + std::to_string(i)));
        carousel->FondosBack.push_back(&root.AddChild("Fondo " + std::to_string(i)));
        carousel->Particulas.push_back(&root.AddChild("Particulas " + std::to_string(i)));
      }
    });
  }
  bool Lit(int i) const { return carousel->FondosBack[i]->ActiveSelf() && carousel->Particulas[i]->ActiveSelf(); }
};

}  // namespace

TEST(Carousel, GlidesOntoTheNearestCardAndEnlargesIt) {
  Harness h;
  FiveCards c(h, 0.42f);
  h.Frames(120);
  EXPECT_NEAR(c.bar->value, 0.5f, 1e-3f);
  EXPECT_NEAR(c.carousel->pos[4], 1.0f, 1e-6f);
  EXPECT_NEAR(c.cards[2]->transform.scale.x, 1.2f, 1e-3f);
  EXPECT_NEAR(c.cards[2]->transform.scale.y, 1.2f, 1e-3f);
  for (int i : {0, 1, 3, 4}) {
    EXPECT_NEAR(c.cards[i]->transform.scale.x, 0.9f, 1e-3f) << i;
    EXPECT_FALSE(c.Lit(i)) << i;
  }
  EXPECT_TRUE(c.Lit(2));
}

// A glide that only approaches its target would move the cards by invisible amounts for seconds, and
// every one of those frames would be drawn: it lands, exactly, and then nothing moves.
TEST(Carousel, TheGlideLandsExactlyAndThenStandsStill) {
  Harness h;
  FiveCards c(h, 0.42f);
  h.Frames(200);
  EXPECT_EQ(c.bar->value, 0.5f);
  EXPECT_EQ(c.cards[2]->transform.scale.x, 1.2f);
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(c.cards[i]->transform.scale.x, 0.9f) << i;
  h.Frame();
  EXPECT_EQ(c.bar->value, 0.5f);
  EXPECT_EQ(c.cards[0]->transform.scale.y, 0.9f);
}

TEST(Carousel, FirstFrameMovesATenthOfTheWay) {
  Harness h;
  FiveCards c(h, 0.42f);
  h.Frame();
  // Card 2 is 0.08 away, so a tenth brings the bar to 0.428. The chosen card closes a fifth of its
  // gap to 1.2 and reaches 1.04; the others close a tenth of theirs to 0.9 and reach 0.99.
  EXPECT_NEAR(c.bar->value, 0.42f + 0.08f * 0.1f, 1e-5f);
  EXPECT_NEAR(c.cards[2]->transform.scale.x, 1.0f + 0.2f * 0.2f, 1e-5f);
  EXPECT_NEAR(c.cards[0]->transform.scale.x, 1.0f - 0.1f * 0.1f, 1e-5f);
}

TEST(Carousel, OfTwoEquallyNearCardsTheFirstWins) {
  Harness h;
  // Exactly halfway between 0 and 0.25, and exact in binary too, so rounding does not break the
  // tie.
  FiveCards c(h, 0.125f);
  h.Frames(200);
  EXPECT_NEAR(c.bar->value, 0.0f, 1e-3f);
  EXPECT_TRUE(c.Lit(0));
}

TEST(Carousel, AHeldFingerStopsTheGlideButNotTheLighting) {
  Harness h;
  FiveCards c(h, 0.42f);
  h.GetEngine().GetInput().pointerDown = true;
  h.Frames(60);
  EXPECT_FLOAT_EQ(c.bar->value, 0.42f);
  EXPECT_TRUE(c.Lit(2));
  EXPECT_GT(c.cards[2]->transform.scale.x, 1.19f);
  h.GetEngine().GetInput().pointerDown = false;
  h.Frames(120);
  EXPECT_NEAR(c.bar->value, 0.5f, 1e-3f);
}

TEST(Carousel, OnAWindowEdgeNoCardIsChosen) {
  Harness h;
  FiveCards c(h, 0.375f);  // halfway between cards 1 and 2
  // Released, the bar would glide off the edge, as it does from 0.125, and a card would then be
  // chosen.
  h.GetEngine().GetInput().pointerDown = true;
  h.Frames(10);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(c.cards[i]->transform.scale.x, 1.0f) << i;
    EXPECT_TRUE(c.carousel->FondosBack[i]->ActiveSelf()) << "nothing is shown or hidden";
  }
}

TEST(Carousel, FollowsCardsAddedOrRemovedWhileItRuns) {
  Harness h;
  FiveCards c(h, 0.42f);
  c.cards[4]->Destroy();
  h.Frame();
  h.Frames(200);
  ASSERT_EQ(c.carousel->pos.size(), 4u);
  // Four cards stand at thirds: 0.42 is 0.087 from 1/3 but 0.247 from 2/3, so card 1 wins now.
  EXPECT_NEAR(c.bar->value, 1.0f / 3.0f, 1e-3f);
  EXPECT_TRUE(c.Lit(1));
}
