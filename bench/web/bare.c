/* The baseline of the web build's first frame: a bare SDL2 program of the same libraries that shows one
   frame, built the same way. */
#include <SDL.h>
#include <emscripten.h>

static SDL_Renderer* renderer;
static int shown;

static void Tick(void) {
  if (shown) return;
  SDL_SetRenderDrawColor(renderer, 26, 11, 46, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  shown = 1;
  EM_ASM({ window.brindaliaFirstFrameAt = performance.now(); });
}

int main(void) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 390, 844, SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = SDL_CreateRenderer(window, -1, 0);
  emscripten_set_main_loop(Tick, 0, 0);
  return 0;
}
