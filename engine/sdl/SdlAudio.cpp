#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/platform/WavFile.h"

namespace engine {

namespace {

// The channel number of the one music stream SDL_mixer plays, beyond its mixing channels.
constexpr int kMusicChannel = 0xFF;

std::atomic<std::size_t> liveBytes{0}, peakBytes{0};

void Count(std::ptrdiff_t bytes) {
  std::size_t now = liveBytes += static_cast<std::size_t>(bytes);
  std::size_t peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

// A clip decoded whole (a chunk, decoded when it first plays unless made from samples) or streamed from
// its file (music).
class MixClip : public AudioClip {
 public:
  MixClip(std::string path, Mix_Music* music) : name_(std::move(path)), music_(music) {
    if (music_) length_ = static_cast<float>(std::max(0.0, Mix_MusicDuration(music_)));
  }
  MixClip(std::string name, Mix_Chunk* chunk, bool fromFile) : name_(std::move(name)), fromFile_(fromFile) { Take(chunk); }
  ~MixClip() override {
    if (chunk_) Count(-static_cast<std::ptrdiff_t>(chunk_->alen));
    Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
  }
  float Length() const override {
    const_cast<MixClip*>(this)->Chunk();
    return length_;
  }
  const std::string& Name() const override { return name_; }
  Mix_Music* Music() const { return music_; }
  // The decoded samples, decoded now if they were not yet; null when the file cannot be read.
  Mix_Chunk* Chunk() {
    if (!chunk_ && !music_ && fromFile_ && !failed_) {
      // Read now, through the capped reader: the file was small when the clip was made, and may not be now.
      std::string problem;
      auto bytes = ReadFileCapped(name_, SdlAudio::kStreamBytes, &problem, true);
      if (bytes) Take(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
      failed_ = !chunk_;
      if (failed_) Log::Warn("A sound cannot be read: " + name_ + " (" + (bytes ? Mix_GetError() : problem) + ")");
    }
    return chunk_;
  }

 private:
  void Take(Mix_Chunk* chunk) {
    chunk_ = chunk;
    if (!chunk_) return;
    Count(static_cast<std::ptrdiff_t>(chunk_->alen));
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
      int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
      length_ = static_cast<float>(chunk_->alen) / (static_cast<float>(freq) * channels * bytesPerSample);
    }
  }

  std::string name_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  bool fromFile_ = false, failed_ = false;
  float length_ = 0;
};

// The game's sounds and its voice are made at 22050 Hz: a mixer at that rate loads them without resampling.
bool OpenMixer() { return Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512) == 0; }

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// ALSA, which SDL loads by itself, prints its complaints (no sound card, say) straight to stderr; they go
// to the log file instead, where the line after them says what the game made of it.
void AlsaToLog(const char* file, int line, const char*, int, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Info(std::string("ALSA (") + (file ? file : "?") + ":" + std::to_string(line) + "): " + text);
}

void AlsaErrorsToLog() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);  // kept open: SDL uses the same library
  if (!alsa) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaToLog);
}
#else
void AlsaErrorsToLog() {}
#endif

}  // namespace

SdlAudio::SdlAudio() {
  AlsaErrorsToLog();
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
    Mix_HaltMusic();
    channels_.clear();
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SdlAudio::LiveBytes() { return liveBytes.load(); }
std::size_t SdlAudio::PeakBytes() { return peakBytes.load(); }

std::shared_ptr<AudioClip> SdlAudio::LoadClip(const std::string& path) {
  if (!open_) return nullptr;
  // The web build carries its sounds as Ogg Vorbis under the same names.
  std::string file = path;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) && file.size() > 4 && file.ends_with(".wav"))
    file = file.substr(0, file.size() - 4) + ".ogg";
  // Through the capped reader's door: a plain file of a bounded size, never a pipe that holds the game.
  std::string problem;
  int fd = OpenFileCapped(file, kMostMusicBytes, &problem, true);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size == 0) {
    if (fd >= 0) ::close(fd);
    Log::Warn("A sound cannot be read: " + path + (problem.empty() ? "" : " (" + problem + ")"));
    return nullptr;
  }
  // Ogg packs about ten times what WAV does into a byte.
  std::size_t streamFrom = file.ends_with(".ogg") ? kStreamBytes / 8 : kStreamBytes;
  if (static_cast<std::size_t>(st.st_size) <= streamFrom) {
    ::close(fd);
    return std::make_shared<MixClip>(file, nullptr, true);
  }
  // Streamed from the file opened here; the mixer closes it with the music.
  FILE* stream = ::fdopen(fd, "rb");
  SDL_RWops* rw = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
  if (!rw) {
    if (stream) std::fclose(stream);
    else ::close(fd);
  }
  Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!music) {
    Log::Warn("A sound cannot be read: " + path + " (" + Mix_GetError() + ")");
    return nullptr;
  }
  return std::make_shared<MixClip>(file, music);
}

std::shared_ptr<AudioClip> SdlAudio::ClipFromSamples(const std::vector<std::int16_t>& mono, int rate,
                                                     const std::string& name) {
  if (!open_ || mono.empty()) return nullptr;
  Bytes wav = MonoWav(mono, rate);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) return nullptr;
  return std::make_shared<MixClip>(name, chunk, false);
}

void SdlAudio::ReleaseFinished() {
  for (auto& [number, channel] : channels_) {
    if (!channel.clip) continue;
    bool playing = number == kMusicChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(number) != 0;
    if (!playing) channel.clip.reset();
  }
}

int SdlAudio::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  auto* mix = dynamic_cast<MixClip*>(clip.get());
  if (!open_ || !mix) return -1;
  ReleaseFinished();
  int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
  int channel = -1;
  if (mix->Music()) {
    if (Mix_PlayMusic(mix->Music(), loop ? -1 : 1) != 0) return -1;
    Mix_VolumeMusic(level);
    channel = kMusicChannel;
  } else {
    Mix_Chunk* chunk = mix->Chunk();
    if (!chunk) return -1;
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    Mix_Volume(channel, level);
  }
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
  if (!Current(voice)) return;
  int channel = voice & 0xFF;
  if (channel == kMusicChannel) Mix_HaltMusic();
  else Mix_HaltChannel(channel);
  channels_[channel].clip.reset();
}

bool SdlAudio::IsPlaying(int voice) {
  if (!Current(voice)) return false;
  int channel = voice & 0xFF;
  return channel == kMusicChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(channel) != 0;
}

}  // namespace engine
