// The baselines of the window benchmarks: bare SDL programs that open a window the way the game does
// (720 × 1280, resizable, SDL's software renderer on the window's own surface) and do as little as a
// frame of that kind can.
//   brindalia_bare_sdl once                      present one frame, then quit
//   brindalia_bare_sdl loop SECONDS              clear and present at 60 frames a second
//   brindalia_bare_sdl quads SECONDS             the same, drawing 30 textured quads (about 1.66 Mpx,
//                                                what the menu draws) in each frame
//   brindalia_bare_sdl cards SECONDS             the same, copying what the swiped carousel shows one to
//                                                one: an opaque backdrop over the window, the chosen card
//                                                (456 × 696) and the two sides that show of its neighbours
//                                                (101 × 522 each), blended, moving a little each frame
//   --frame-log FILE                             one line a frame, as the game's --frame-log writes
// Without a display it uses SDL's offscreen driver. It prints "First frame shown N ms after the start".
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const auto launched = Clock::now();
  auto since = [&launched](Clock::time_point t) { return std::chrono::duration<double>(t - launched).count(); };
  std::string mode = argc > 1 ? argv[1] : "once";
  double seconds = argc > 2 ? std::atof(argv[2]) : 0;
  std::FILE* log = nullptr;
  for (int i = 1; i + 1 < argc; ++i)
    if (!std::strcmp(argv[i], "--frame-log")) log = std::fopen(argv[i + 1], "w");
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;

  // 30 quads of 240 × 230 pixels, a soft disc each: about 1.66 million blended pixels a frame.
  std::vector<SDL_Texture*> quads;
  if (mode == "quads") {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 240, 230, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        float dx = (x - 120) / 120.0f, dy = (y - 115) / 115.0f;
        float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
            (static_cast<Uint32>(a * 255) << 24) | (static_cast<Uint32>(80 + x / 2) << 16) | (static_cast<Uint32>(40 + y / 2) << 8) | 200;
      }
    for (int i = 0; i < 30; ++i) {
      quads.push_back(SDL_CreateTextureFromSurface(renderer, s));
      SDL_SetTextureBlendMode(quads.back(), SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(s);
  }
  // The carousel's work, copied one to one: a backdrop and the visible parts of three cards.
  auto makeCard = [renderer](int w, int h, bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
        Uint32 a = opaque ? 255 : edge ? 90 : 250;
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = (a << 24) | (static_cast<Uint32>(60 + x % 190) << 16) |
                                                               (static_cast<Uint32>(40 + y % 200) << 8) | 160;
      }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return t;
  };
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect at;
  };
  std::vector<Copy> cards;
  if (mode == "cards") {
    cards.push_back({makeCard(720, 1280, true), {0, 0, 720, 1280}});
    cards.push_back({makeCard(456, 696, false), {132, 292, 456, 696}});
    cards.push_back({makeCard(101, 522, false), {0, 379, 101, 522}});
    cards.push_back({makeCard(101, 522, false), {619, 379, 101, 522}});
  }

  const auto start = Clock::now();
  const auto budget = std::chrono::duration<double>(1.0 / 60);
  bool open = true;
  for (int frame = 0; open && (frame == 0 || since(Clock::now()) - since(start) < seconds); ++frame) {
    auto frameStart = Clock::now();
    for (SDL_Event e; SDL_PollEvent(&e);)
      if (e.type == SDL_QUIT) open = false;
    SDL_SetRenderDrawColor(renderer, 27, 16, 53, 255);
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < quads.size(); ++i) {
      float t = static_cast<float>(frame) / 60.0f + static_cast<float>(i);
      SDL_FRect dst{240 + 230 * std::sin(t * 0.7f), 525 + 500 * std::cos(t * 0.5f), 240, 230};
      SDL_RenderCopyF(renderer, quads[i], nullptr, &dst);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
      SDL_Rect at = cards[i].at;
      if (i > 0) at.x += frame % 2;  // a swipe moves the cards every frame
      SDL_RenderCopy(renderer, cards[i].texture, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    auto shown = Clock::now();
    if (frame == 0) {
      std::printf("First frame shown %ld ms after the start\n", std::lround(since(shown) * 1000));
      std::fflush(stdout);
    }
    if (log)
      std::fprintf(log, "%.0f %.0f 1 %d\n", since(frameStart) * 1e6,
                   std::chrono::duration<double>(shown - frameStart).count() * 1e6, 720 * 1280);
    auto spent = shown - frameStart;
    if (seconds > 0 && spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  if (log) std::fclose(log);
  for (SDL_Texture* t : quads) SDL_DestroyTexture(t);
  for (const Copy& c : cards) SDL_DestroyTexture(c.texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
