// A flood of events (wakes from answers of other threads, input): a frame handles a bounded number and
// leaves the rest for the next, so that frames keep coming.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/window/SdlWindow.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

// Fills SDL's queue with events of a newly registered type, then polls the window one frame at a
// time until the queue is empty, comparing its length before and after each poll.
TEST(SdlWindow, AFrameHandlesABoundedNumberOfEvents) {
  StartSdlForTests();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  engine::SdlWindow::Options options;
  options.software = true;
  options.width = 360;
  options.height = 640;
  engine::SdlWindow window(options);
  ASSERT_TRUE(window.Ok()) << SDL_GetError();
  TempDir data;
  engine::HeadlessPlatform platform(data.Path().string());
  engine::MemoryPreferenceStore prefs;
  engine::Engine engine(platform.Get(), prefs, 1);
  engine::SdlImages images;
  engine::Painter painter(window.Renderer(), images);
  // Whatever opening the window queued is pumped in and thrown away, so that the counts below
  // start from the flood alone.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  Uint32 wake = SDL_RegisterEvents(1);
  // Three frames at the full bound still leave ten events, which is why a fourth is needed.
  const int flood = 3 * engine::SdlWindow::kMostEventsPerFrame + 10;
  for (int i = 0; i < flood; ++i) {
    SDL_Event e{};
    e.type = wake;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  // Peeking with no buffer counts the queued events and removes none.
  auto waiting = [] { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT); };
  int frames = 0;
  // The loop ends only because polls shorten the queue; one that took nothing would repeat for
  // good.
  for (int before = waiting(); before > 0; before = waiting(), ++frames) {
    ASSERT_TRUE(window.PollEvents(engine, painter));
    EXPECT_GE(waiting(), before - engine::SdlWindow::kMostEventsPerFrame) << "frame " << frames;
  }
  EXPECT_GE(frames, 4) << "a flood of over three times the bound takes four frames at least";
}
