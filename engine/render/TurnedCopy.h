#pragma once

#include <cstdint>

namespace engine {

// Where the pixels of a turned (or mirrored) copy come from: dst pixel (x, y) samples the source at
// (u0 + x·dux + y·duy, v0 + x·dvx + y·dvy), in source pixels, from pixel centres.
struct SampleMap {
  float u0 = 0, v0 = 0, dux = 1, dvx = 0, duy = 0, dvy = 1;
};

// Fills dst (32-bit pixels with alpha in the top byte, any order of the other three) by sampling src
// bilinearly through the map; outside the source is transparent, so turned edges come out smooth. One
// pass at the size shown: what a software renderer would otherwise rebuild in several passes at every
// turned copy.
void SampleTurned(const std::uint32_t* src, int srcW, int srcH, int srcPitchPixels, std::uint32_t* dst, int dstW,
                  int dstH, int dstPitchPixels, const SampleMap& map);

}  // namespace engine
