#pragma once

#include <cstddef>
#include <map>

#include "engine/platform/Audio.h"

namespace engine {

// Sound through SDL_mixer. When the machine has no sound device the mixer is opened on SDL's dummy
// driver, so that the game runs on, silently.
//
// Memory: a long clip (the menu's music) is streamed from its file rather than decoded whole; a short one
// is decoded when it first plays, and its samples go when the last holder of the clip lets it go (its
// scene is left) and no channel plays it any more.
class SdlAudio : public Audio {
 public:
  // Files larger than this are streamed.
  static constexpr std::size_t kStreamBytes = 512u << 10;
  // No sound file of the game comes near this; a larger one is not played.
  static constexpr std::size_t kMostMusicBytes = 64u << 20;

  SdlAudio();
  ~SdlAudio() override;
  bool Open() const { return open_; }

  std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;
  std::shared_ptr<AudioClip> ClipFromSamples(const std::vector<std::int16_t>& mono, int sampleRate,
                                             const std::string& name) override;
  int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;

  // Bytes of decoded samples held now, and the most held at once.
  static std::size_t LiveBytes();
  static std::size_t PeakBytes();

 private:
  // A voice is a channel and the count of plays started on it, so that stopping an old voice never stops
  // whatever plays on its channel now.
  struct Channel {
    int plays = 0;
    std::shared_ptr<AudioClip> clip;  // kept alive while the channel may play it
  };
  bool Current(int voice) const;
  // Lets go of the clips of channels that have finished.
  void ReleaseFinished();
  bool open_ = false;
  std::map<int, Channel> channels_;
};

}  // namespace engine
