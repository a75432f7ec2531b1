#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/WavFile.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

class MixClip : public AudioClip {
 public:
  MixClip(Mix_Chunk* chunk, std::string name) : chunk_(chunk), name_(std::move(name)) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (chunk_ && Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
      int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
      length_ = static_cast<float>(chunk_->alen) / (static_cast<float>(freq) * channels * bytesPerSample);
    }
  }
  ~MixClip() override { Mix_FreeChunk(chunk_); }
  float Length() const override { return length_; }
  const std::string& Name() const override { return name_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
  std::string name_;
  float length_ = 0;
};

// The game's sounds and its voice are made at 22050 Hz: a mixer at that rate loads them without resampling.
bool OpenMixer() { return Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512) == 0; }

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) {
    open_ = true;
  } else {
    Log::Warn(std::string("No sound device could be opened (") + SDL_GetError() + "); the game plays on silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer();
    if (!open_) Log::Error(std::string("Even the silent sound driver failed: ") + SDL_GetError());
  }
  if (open_) Mix_AllocateChannels(32);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    channels_.clear();
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudio::LoadClip(const std::string& path) {
  if (!open_) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  // The web build carries its sounds as Ogg Vorbis under the same names.
  if (!chunk && path.size() > 4 && path.ends_with(".wav")) {
    std::string ogg = path.substr(0, path.size() - 4) + ".ogg";
    chunk = Mix_LoadWAV(ogg.c_str());
  }
  if (!chunk) {
    Log::Warn("A sound cannot be read: " + path + " (" + Mix_GetError() + ")");
    return nullptr;
  }
  return std::make_shared<MixClip>(chunk, path);
}

std::shared_ptr<AudioClip> SdlAudio::ClipFromSamples(const std::vector<std::int16_t>& mono, int rate,
                                                     const std::string& name) {
  if (!open_ || mono.empty()) return nullptr;
  Bytes wav = MonoWav(mono, rate);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) return nullptr;
  return std::make_shared<MixClip>(chunk, name);
}

int SdlAudio::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  auto* mix = dynamic_cast<MixClip*>(clip.get());
  if (!open_ || !mix) return -1;
  int channel = Mix_PlayChannel(-1, mix->Chunk(), loop ? -1 : 0);
  if (channel < 0) return -1;
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Channel& c = channels_[channel];
  c.clip = clip;
  c.plays = (c.plays + 1) & 0x3FFFFF;
  return (c.plays << 8) | channel;
}

bool SdlAudio::Current(int voice) const {
  if (!open_ || voice < 0) return false;
  auto it = channels_.find(voice & 0xFF);
  return it != channels_.end() && it->second.plays == (voice >> 8);
}

void SdlAudio::Stop(int voice) {
  if (Current(voice)) Mix_HaltChannel(voice & 0xFF);
}

bool SdlAudio::IsPlaying(int voice) { return Current(voice) && Mix_Playing(voice & 0xFF) != 0; }

}  // namespace engine
