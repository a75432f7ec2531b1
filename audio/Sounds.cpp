/*
 * Builds asset paths from sound names and language codes and loads them through the platform's
 * audio, answering failure with null or a shorter list.
 */
#include "audio/Sounds.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Theme.h"

namespace {

std::shared_ptr<engine::AudioClip> Load(engine::Platform& platform, const std::string& relative) {
  // Without an audio backend the result is null and nothing is logged.
  if (!platform.audio) return nullptr;
  auto clip = platform.audio->LoadClip(engine::Theme::Current().Asset(relative));
  if (!clip) engine::Log::Warn("No se pudo cargar el sonido " + relative);
  return clip;
}

}  // namespace

std::shared_ptr<engine::AudioClip> LoadSound(engine::Platform& platform, std::string_view name) {
  return Load(platform, "sounds/" + std::string(name) + ".wav");
}

std::vector<std::shared_ptr<engine::AudioClip>> LoadVoiceClips(engine::Platform& platform, std::string_view code) {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  if (code.empty()) return clips;
  for (int i = 0;; ++i) {
    char file[32];
    std::snprintf(file, sizeof file, "/%02d.wav", i);
    std::string relative = "voice/" + std::string(code) + file;
    // Checking first ends the list without a warning: with 00.wav, 01.wav and 03.wav on disk, two
    // clips come back.
    if (!std::filesystem::exists(engine::Theme::Current().Asset(relative))) break;
    auto clip = Load(platform, relative);
    // Stopping here, not skipping, keeps each clip's index equal to its file number.
    if (!clip) break;
    clips.push_back(std::move(clip));
  }
  return clips;
}
