#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  virtual ~AudioClip() = default;
  virtual float Length() const = 0;  // seconds
  virtual const std::string& Name() const = 0;
};

// The sound device: clips are loaded or made from samples, then played on voices.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual std::shared_ptr<AudioClip> LoadClip(const std::string& path) = 0;  // null when it cannot be read
  virtual std::shared_ptr<AudioClip> ClipFromSamples(const std::vector<std::int16_t>& mono, int sampleRate,
                                                     const std::string& name) = 0;
  // Returns a voice number, or -1 when it could not play.
  virtual int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) = 0;
};

}  // namespace engine
