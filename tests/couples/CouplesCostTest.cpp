#include <gtest/gtest.h>

#include "engine/render/Painter.h"
#include "tests/couples/CouplesFixture.h"

namespace {

CouplesRound::Setup Drawn() {
  CouplesRound::Setup s;
  s.render = true;
  return s;
}

// Frames drawn in some real seconds of the round.
std::uint64_t FramesDrawnIn(CouplesRound& r, double seconds) {
  auto before = r.h.Painter().GetStats().framesDrawn;
  r.h.AdvanceReal(seconds);
  return r.h.Painter().GetStats().framesDrawn - before;
}

}  // namespace

// The table's drifting hearts and the beating heart are ambient: they step at a rate of their own (the
// hearts drew the whole table at every frame, five times a bare loop's cost while nobody touched it).
TEST(CouplesIdle, ATableNobodyTouchesIsDrawnAtTheAmbientRate) {
  CouplesRound r(Drawn());
  r.h.AdvanceGame(2);
  EXPECT_LE(FramesDrawnIn(r, 3), 3u * 30 + 2) << "before the first draw";
  r.DrawPair();
  r.h.AdvanceGame(4);  // the pair's burst of hearts is over
  EXPECT_LE(FramesDrawnIn(r, 3), 3u * 30 + 2) << "a pair shown";
}

// While the names flash, the cards throb at an ambient rate too.
TEST(CouplesIdle, TheCardsThrobAtTheAmbientRateWhileTheNamesFlash) {
  CouplesRound r(Drawn());
  r.h.Rand().Script({20, 20});
  ASSERT_TRUE(r.h.Tap("Button Sortear"));
  r.h.AdvanceGame(1);
  EXPECT_LE(FramesDrawnIn(r, 2), 2u * 30 + 2);
}
