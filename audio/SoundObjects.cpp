#include "audio/SoundObjects.h"

#include "audio/BackgrounMusic.h"
#include "game-ui/SoundClick.h"
#include "audio/Sounds.h"
#include "audio/Soundstado.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/AudioSource.h"

namespace {

constexpr float kMusicVolume = 0.45f;  // under the voice and the effects

engine::Platform& PlatformOf(engine::Object& o) { return o.GetScene().GetEngine().GetPlatform(); }

}  // namespace

void AddBackgroundSound(engine::Object& root) {
  // The default comes first: on a fresh install it writes "sound on" before the music reads the setting,
  // so the music plays from the very first start.
  auto& defaults = root.AddChild("SoundStado").Add<Soundstado>();
  engine::Object& holder = root.AddChild("BackgrounMusic");
  engine::Object& music = holder.AddChild(std::string(kBackgroundMusicObject));
  auto& source = music.Add<engine::AudioSource>();
  source.clip = LoadSound(PlatformOf(root), sound::Music);
  source.loop = true;
  source.playOnAwake = true;
  source.volume = kMusicVolume;
  // Silent until the setting has been read: no first bar of music that stops at once.
  music.SetActive(false);
  holder.Add<BackgrounMusic>().BacgroundMusic = &music;
  defaults.BackgroundSound = &music;
}

SoundClick& AddSoundClick(engine::Object& root) { return AddSoundClick(root, "SoundClick", sound::Click); }

SoundClick& AddSoundClick(engine::Object& parent, std::string objectName, std::string_view sound) {
  engine::Object& o = parent.AddChild(std::move(objectName));
  auto& source = o.Add<engine::AudioSource>();
  source.clip = LoadSound(PlatformOf(parent), sound);
  auto& click = o.Add<SoundClick>();
  click.Fuente = &source;
  return click;
}
