// The baseline of the start-up and idle benchmarks: a window opened the way the game opens it headless
// (SDL's offscreen driver, the software renderer, 720 × 1280), cleared and presented, nothing else.
//   brindalia_bare_sdl            one frame, then quit
//   brindalia_bare_sdl SECONDS    frames capped at 60 a second, for that many seconds
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 0;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto budget = std::chrono::duration<double>(1.0 / 60);
  for (bool first = true; first || std::chrono::duration<double>(Clock::now() - start).count() < seconds; first = false) {
    auto frameStart = Clock::now();
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    SDL_SetRenderDrawColor(renderer, 27, 16, 53, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    auto spent = Clock::now() - frameStart;
    if (seconds > 0 && spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
