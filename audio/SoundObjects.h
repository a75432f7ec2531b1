#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

class SoundClick;

// The object that plays the looping music; sound switches find it by this name.
inline constexpr std::string_view kBackgroundMusicObject = "Background Music";

// Adds the first-start sound default ("SoundStado") and the looping background music ("BackgrounMusic",
// holding the "Background Music" object) to a scene root.
void AddBackgroundSound(engine::Object& root);
// Adds an object "SoundClick" that plays the click sound; controls call its Reproducir.
SoundClick& AddSoundClick(engine::Object& root);
// The same for any sound of the game ("plus", "tick"...), on an object of the given name.
SoundClick& AddSoundClick(engine::Object& parent, std::string objectName, std::string_view sound);
