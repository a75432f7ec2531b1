#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/Audio.h"

namespace engine {
struct Platform;
}

// The game's own sounds under assets/sounds, by name.
namespace sound {
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view Tick = "tick";              // a second of the countdown clock
inline constexpr std::string_view Stop = "stop";              // the bottle stops
inline constexpr std::string_view Plus = "plus";
inline constexpr std::string_view Minus = "minus";
inline constexpr std::string_view NameChange = "namechange";  // a name flashes by
inline constexpr std::string_view Final = "final";            // the winner's fanfare
inline constexpr std::string_view Spin = "spin";              // the bottle's whoosh
inline constexpr std::string_view Music = "music";            // the menu loop
}  // namespace sound

// A sound clip by name ("tick", "stop"...), or null (and a log line) when it cannot be loaded.
std::shared_ptr<engine::AudioClip> LoadSound(engine::Platform& platform, std::string_view name);

// The recorded voice clips of a language ("es", "en", "pt") in playing order: assets/voice/<code>/00.wav,
// 01.wav... up to the first missing one. Empty for a language without voice.
std::vector<std::shared_ptr<engine::AudioClip>> LoadVoiceClips(engine::Platform& platform, std::string_view code);
