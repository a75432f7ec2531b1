/*
 * Ties one voice of the platform's audio to an object, so that disabling the object ends its
 * sound.
 */
#include "engine/ui/AudioSource.h"

#include "engine/platform/Platform.h"

namespace engine {

void AudioSource::Play() {
  Audio* audio = GetPlatform().audio;
  if (!audio || !clip) return;
  // The old voice must end before voice_ is overwritten, or nothing here could stop it.
  Stop();
  voice_ = audio->Play(clip, loop, volume);
}

void AudioSource::Stop() {
  if (voice_ >= 0 && GetPlatform().audio) GetPlatform().audio->Stop(voice_);
  voice_ = -1;
}

bool AudioSource::IsPlaying() { return voice_ >= 0 && GetPlatform().audio && GetPlatform().audio->IsPlaying(voice_); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
