#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

namespace engine {

// 16-bit mono PCM as a WAV file: the form the game's own sounds are made, kept and loaded in.
Bytes MonoWav(const std::vector<std::int16_t>& samples, int sampleRate);
bool WriteMonoWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace engine
