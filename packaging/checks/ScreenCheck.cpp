// Compares a screenshot with a reference taken the same way by a program known to be right:
//   brindalia_screencheck SHOT REFERENCE
// The shot must be drawn (many colours, not a flat or empty frame) and show the same picture, allowing
// for what moves between two runs (particles, a tween a frame apart). Prints its figures; exit 1 if not.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

SDL_Surface* Load(const char* path) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

const Uint8* Pixel(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: brindalia_screencheck SHOT REFERENCE\n");
    return 2;
  }
  SDL_Surface* shot = Load(argv[1]);
  SDL_Surface* ref = Load(argv[2]);
  if (!shot || !ref) {
    std::fprintf(stderr, "screencheck: cannot read %s\n", shot ? argv[2] : argv[1]);
    return 1;
  }
  if (shot->w != ref->w || shot->h != ref->h) {
    std::fprintf(stderr, "screencheck: %d x %d, the reference is %d x %d\n", shot->w, shot->h, ref->w, ref->h);
    return 1;
  }
  std::set<int> colours;  // at 5 bits a channel, so that gradients and text count but noise does not
  long differing = 0, total = static_cast<long>(shot->w) * shot->h;
  for (int y = 0; y < shot->h; ++y) {
    for (int x = 0; x < shot->w; ++x) {
      const Uint8* a = Pixel(shot, x, y);
      const Uint8* b = Pixel(ref, x, y);
      colours.insert((a[0] >> 3) << 10 | (a[1] >> 3) << 5 | (a[2] >> 3));
      int worst = 0;
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[c] - b[c]));
      if (worst > 40) ++differing;
    }
  }
  double share = 100.0 * differing / total;
  std::printf("screencheck: %zu colours, %.2f %% of the pixels differ from the reference\n", colours.size(), share);
  SDL_FreeSurface(shot);
  SDL_FreeSurface(ref);
  bool drawn = colours.size() >= 400, same = share <= 1.5;
  if (!drawn) std::fprintf(stderr, "screencheck: too few colours for a drawn frame\n");
  if (!same) std::fprintf(stderr, "screencheck: not the reference's picture\n");
  return drawn && same ? 0 : 1;
}
