// Compares two screenshots, or two folders of them by file name: the share of pixels whose colour differs
// by more than a tolerance, and the largest difference. Exits 1 when a picture differs beyond the limit.
//   shotdiff BEFORE AFTER [--tolerance N (0-255, default 24)] [--limit PERCENT (default 0.5)]
//                            [--shift PIXELS] [--marks DIR]
// A pixel matches when one within --shift pixels of it in the other picture does (default 1: a text
// placed half a pixel differently is the same picture). --marks writes, for each picture that differs, the after picture dimmed with the differing pixels in red.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Result {
  bool ok = false;
  double share = 0;  // percent of pixels over the tolerance
  int largest = 0;
};

Result Compare(const std::string& a, const std::string& b, int tolerance, int shift, const std::string& marks) {
  Result r;
  SDL_Surface* sa = IMG_Load(a.c_str());
  SDL_Surface* sb = IMG_Load(b.c_str());
  SDL_Surface* ca = sa ? SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_Surface* cb = sb ? SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (ca && cb && ca->w == cb->w && ca->h == cb->h) {
    long over = 0;
    auto at = [](SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; };
    for (int y = 0; y < ca->h; ++y)
      for (int x = 0; x < ca->w; ++x) {
        int d = 255;
        for (int dy = -shift; dy <= shift && d > tolerance; ++dy)
          for (int dx = -shift; dx <= shift && d > tolerance; ++dx) {
            int xx = x + dx, yy = y + dy;
            if (xx < 0 || yy < 0 || xx >= ca->w || yy >= ca->h) continue;
            const Uint8* pa = at(ca, x, y);
            const Uint8* pb = at(cb, xx, yy);
            int e = 0;
            for (int k = 0; k < 3; ++k) e = std::max(e, std::abs(pa[k] - pb[k]));
            d = std::min(d, e);
          }
        r.largest = std::max(r.largest, d);
        if (d > tolerance) ++over;
        if (!marks.empty()) {
          Uint8* m = at(cb, x, y);
          if (d > tolerance) m[0] = 255, m[1] = 0, m[2] = 0;
          else m[0] /= 3, m[1] /= 3, m[2] /= 3;
        }
      }
    if (!marks.empty() && over > 0) IMG_SavePNG(cb, (fs::path(marks) / fs::path(b).filename()).c_str());
    r.share = 100.0 * static_cast<double>(over) / (static_cast<double>(ca->w) * ca->h);
    r.ok = true;
  }
  for (SDL_Surface* s : {sa, sb, ca, cb})
    if (s) SDL_FreeSurface(s);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: shotdiff BEFORE AFTER [--tolerance N] [--limit PERCENT]\n");
    return 2;
  }
  int tolerance = 24;
  double limit = 0.5;
  std::string marks;
  int shift = 1;
  for (int i = 3; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--tolerance")) tolerance = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--limit")) limit = std::atof(argv[i + 1]);
    if (!std::strcmp(argv[i], "--marks")) marks = argv[i + 1];
    if (!std::strcmp(argv[i], "--shift")) shift = std::atoi(argv[i + 1]);
  }
  IMG_Init(IMG_INIT_PNG);
  std::vector<std::pair<std::string, std::string>> pairs;
  if (fs::is_directory(argv[1])) {
    for (const auto& e : fs::directory_iterator(argv[1]))
      if (e.path().extension() == ".png") pairs.emplace_back(e.path().string(), (fs::path(argv[2]) / e.path().filename()).string());
    std::sort(pairs.begin(), pairs.end());
  } else {
    pairs.emplace_back(argv[1], argv[2]);
  }
  int failed = 0;
  for (const auto& [a, b] : pairs) {
    Result r = Compare(a, b, tolerance, shift, marks);
    bool bad = !r.ok || r.share > limit;
    failed += bad;
    std::printf("%-6s %6.3f %% over %d, largest %3d  %s\n", !r.ok ? "MISSING" : bad ? "DIFFER" : "same", r.share, tolerance,
                r.largest, fs::path(a).filename().c_str());
  }
  std::printf("%zu compared, %d differ\n", pairs.size(), failed);
  IMG_Quit();
  return failed ? 1 : 0;
}
