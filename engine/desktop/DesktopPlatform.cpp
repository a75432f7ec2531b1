#include "engine/desktop/DesktopPlatform.h"

#include <mutex>

#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/DesktopFileChooser.h"
#include "engine/desktop/DesktopGallery.h"
#include "engine/desktop/DesktopNetwork.h"
#include "engine/desktop/DesktopShare.h"
#include "engine/desktop/EspeakSpeech.h"
#include "engine/desktop/SsePush.h"
#include "engine/platform/StoreReview.h"
#include "engine/desktop/UserTimerReminders.h"
#include "engine/desktop/XdgBrowser.h"
#include "engine/platform/DiskFiles.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlVibrator.h"

namespace engine {

namespace {

UserTimerReminders::Options Reminders(const DesktopPlatform::Options& o) {
  UserTimerReminders::Options r;
  r.iconPath = o.iconPath;
  return r;
}

}  // namespace

// Where worker threads hand their answers. Workers hold it, not the platform, so that one finishing
// after the platform (or the engine) is gone finds a closed door instead of freed memory.
struct MainThreadDoor {
  std::mutex mutex;
  std::function<void(std::function<void()>)> poster;  // empty: answers are dropped
};

struct DesktopPlatform::Services {
  std::shared_ptr<MainThreadDoor> door = std::make_shared<MainThreadDoor>();
  DesktopDevice device;
  DiskFiles files;
  SdlImages images;
  SdlAudio audio;
  SdlVibrator vibrator;
  DesktopGallery gallery;
  UserTimerReminders notifications;
  SsePush push;
  XdgBrowser browser;
  StoreReview review;
  DesktopShare share;
  DesktopNetwork network;
  CurlHttpForm http;
  EspeakSpeech speech;
  SdlClipboard clipboard;
  DesktopFileChooser fileChooser;

  explicit Services(const Options& o)
      : device(o.language), files(o.dataDir), gallery(images, ToMainThread()), notifications(Reminders(o)),
        push({.endpoint = o.pushEndpoint, .caFile = o.caFile}, ToMainThread()), review(browser, o.storePage),
        http(ToMainThread(), {.caFile = o.caFile}), speech(audio, ToMainThread()), fileChooser(ToMainThread()) {}

  // Answers from worker threads go to the engine's queue while the program has one set.
  std::function<void(std::function<void()>)> ToMainThread() {
    return [door = door](std::function<void()> task) {
      std::lock_guard lock(door->mutex);
      if (door->poster) door->poster(std::move(task));
    };
  }
};

DesktopPlatform::DesktopPlatform(const Options& options) : services_(std::make_unique<Services>(options)) {
  auto& s = *services_;
  platform_ = Platform{&s.device, &s.files,  &s.images, &s.audio,   &s.vibrator, &s.gallery, &s.notifications,
                       &s.push,   &s.review, &s.share,  &s.browser, &s.network,  &s.http,    &s.speech,
                       &s.clipboard};
  platform_.fileChooser = &s.fileChooser;
  // Without an endpoint there is no push service to check or to fail.
  if (options.pushEndpoint.empty()) platform_.push = nullptr;
}

// Defaulted here because unique_ptr needs the complete Services type to delete it.
DesktopPlatform::~DesktopPlatform() = default;

SdlImages& DesktopPlatform::GetImages() { return services_->images; }

std::size_t DesktopPlatform::GetAudioPeakBytes() const { return services_->audio.PeakBytes(); }

void DesktopPlatform::SetMainThreadPoster(std::function<void(std::function<void()>)> poster) {
  std::lock_guard lock(services_->door->mutex);
  services_->door->poster = std::move(poster);
}

}  // namespace engine
