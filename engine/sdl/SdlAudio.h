#pragma once

#include <map>

#include "engine/platform/Audio.h"

namespace engine {

// Sound through SDL_mixer. When the machine has no sound device the mixer is opened on SDL's dummy
// driver, so that the game runs on, silently.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  bool Open() const { return open_; }

  std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;
  std::shared_ptr<AudioClip> ClipFromSamples(const std::vector<std::int16_t>& mono, int sampleRate,
                                             const std::string& name) override;
  int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;

 private:
  // A voice is a channel and the count of plays started on it, so that stopping an old voice never stops
  // whatever plays on its channel now.
  struct Channel {
    int plays = 0;
    std::shared_ptr<AudioClip> clip;  // kept alive while the channel may play it
  };
  bool Current(int voice) const;
  bool open_ = false;
  std::map<int, Channel> channels_;
};

}  // namespace engine
