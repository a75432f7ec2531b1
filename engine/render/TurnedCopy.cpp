#include "engine/render/TurnedCopy.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sixteen bits of fraction: exact enough across 2048 pixels.
constexpr int kShift = 16;
constexpr float kOne = 1 << kShift;

inline std::uint32_t Texel(const std::uint32_t* src, int w, int h, int pitch, int x, int y) {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  return src[y * pitch + x];
}

// Two channels at once (bytes 0 and 2, or 1 and 3 after a shift), weights out of 256.
inline std::uint32_t Lerp2(std::uint32_t a, std::uint32_t b, std::uint32_t t) {
  return ((a * (256 - t) + b * t) >> 8) & 0x00FF00FF;
}

inline std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                              std::uint32_t fx, std::uint32_t fy) {
  std::uint32_t lo0 = Lerp2(p00 & 0x00FF00FF, p10 & 0x00FF00FF, fx), hi0 = Lerp2((p00 >> 8) & 0x00FF00FF, (p10 >> 8) & 0x00FF00FF, fx);
  std::uint32_t lo1 = Lerp2(p01 & 0x00FF00FF, p11 & 0x00FF00FF, fx), hi1 = Lerp2((p01 >> 8) & 0x00FF00FF, (p11 >> 8) & 0x00FF00FF, fx);
  return Lerp2(lo0, lo1, fy) | (Lerp2(hi0, hi1, fy) << 8);
}

}  // namespace

void SampleTurned(const std::uint32_t* src, int srcW, int srcH, int srcPitch, std::uint32_t* dst, int dstW, int dstH,
                  int dstPitch, const SampleMap& m) {
  const long dux = std::lround(m.dux * kOne), dvx = std::lround(m.dvx * kOne);
  for (int y = 0; y < dstH; ++y) {
    std::uint32_t* row = dst + static_cast<long>(y) * dstPitch;
    // Sample at pixel centres, less half a texel so that weights fall between texel centres.
    float fy = static_cast<float>(y) + 0.5f;
    long u = std::lround((m.u0 + 0.5f * m.dux + fy * m.duy - 0.5f) * kOne);
    long v = std::lround((m.v0 + 0.5f * m.dvx + fy * m.dvy - 0.5f) * kOne);
    for (int x = 0; x < dstW; ++x, u += dux, v += dvx) {
      // Floor division, so that the texel row above the source's first one reads as transparent.
      long iu = u >> kShift, iv = v >> kShift;
      if (iu < -1 || iv < -1 || iu >= srcW || iv >= srcH) {
        row[x] = 0;
        continue;
      }
      auto fx = static_cast<std::uint32_t>((u >> (kShift - 8)) & 0xFF), fyw = static_cast<std::uint32_t>((v >> (kShift - 8)) & 0xFF);
      int x0 = static_cast<int>(iu), y0 = static_cast<int>(iv);
      std::uint32_t p00, p10, p01, p11;
      if (x0 >= 0 && y0 >= 0 && x0 + 1 < srcW && y0 + 1 < srcH) {
        const std::uint32_t* s = src + static_cast<long>(y0) * srcPitch + x0;
        p00 = s[0];
        p10 = s[1];
        p01 = s[srcPitch];
        p11 = s[srcPitch + 1];
      } else {
        p00 = Texel(src, srcW, srcH, srcPitch, x0, y0);
        p10 = Texel(src, srcW, srcH, srcPitch, x0 + 1, y0);
        p01 = Texel(src, srcW, srcH, srcPitch, x0, y0 + 1);
        p11 = Texel(src, srcW, srcH, srcPitch, x0 + 1, y0 + 1);
      }
      row[x] = (p00 | p10 | p01 | p11) ? Bilinear(p00, p10, p01, p11, fx, fyw) : 0;
    }
  }
}

}  // namespace engine
