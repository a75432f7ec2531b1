/*
 * Builds a WAV image in memory, a 44-byte header followed by the samples, and can write that image
 * to a file. Both functions share one layout, since the file writer gets its bytes from MonoWav.
 */
#include "engine/platform/WavFile.h"

#include <cstring>
#include <fstream>

namespace engine {

Bytes MonoWav(const std::vector<std::int16_t>& samples, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes out(44 + dataBytes);
  // memcpy puts a number at any offset without needing alignment, in the machine's own byte order.
  auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(out.data() + at, &v, 4); };
  auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(out.data() + at, &v, 2); };
  std::memcpy(out.data(), "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes, hence 44 - 8 = 36 plus the data. Three samples
  // make 6 data bytes, a size field of 42 and a file of 50 bytes.
  put32(4, 36 + dataBytes);
  std::memcpy(out.data() + 8, "WAVEfmt ", 8);
  put32(16, 16);                                   // size of the format chunk
  put16(20, 1);                                    // PCM
  put16(22, 1);                                    // mono
  put32(24, static_cast<std::uint32_t>(rate));
  put32(28, static_cast<std::uint32_t>(rate * 2));  // bytes per second
  put16(32, 2);                                    // bytes per frame
  put16(34, 16);                                   // bits per sample
  std::memcpy(out.data() + 36, "data", 4);
  put32(40, dataBytes);
  // An empty vector may give a null pointer, which memcpy must not receive even for a length of 0.
  if (dataBytes) std::memcpy(out.data() + 44, samples.data(), dataBytes);
  return out;
}

bool WriteMonoWav(const std::string& path, const std::vector<std::int16_t>& samples, int rate) {
  Bytes wav = MonoWav(samples, rate);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  return static_cast<bool>(out);
}

}  // namespace engine
