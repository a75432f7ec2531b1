#include "engine/desktop/DesktopPlatform.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/DesktopGallery.h"
#include "engine/desktop/DesktopNetwork.h"
#include "engine/desktop/EspeakSpeech.h"
#include "engine/platform/DiskFiles.h"
#include "engine/desktop/XdgBrowser.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlVibrator.h"

namespace engine {

namespace {

// A desktop has no system scheduler for reminders: they are kept and logged.
class LoggedNotifications : public Notifications {
 public:
  void RegisterChannel(const NotificationChannel& c) override { Log::Info("Notification channel " + c.id); }
  void Send(const LocalNotification& n) override {
    Log::Info("Reminder in " + std::to_string(static_cast<long long>(n.delaySeconds)) + " s: " + n.title);
  }
  void CancelAll() override {}
  Answer<PermissionStatus> RequestPermission() override {
    Answer<PermissionStatus> a;
    a.Set(PermissionStatus::Granted);
    return a;
  }
};

// No push-messaging service reaches a desktop.
class NoPush : public Push {
 public:
  Answer<PushDependencies> CheckAndFixDependencies() override {
    Answer<PushDependencies> a;
    a.Set({TaskOutcome::Completed, 2, ""});
    return a;
  }
  void SetHandlers(std::function<void(const std::string&)>, std::function<void(const PushMessage&)>) override {}
  Answer<PushToken> GetToken() override {
    Answer<PushToken> a;
    a.Set({TaskOutcome::Failed, "", "no push service on this device"});
    return a;
  }
};

// The store's review flow exists only on a phone.
class NoReview : public Review {
 public:
  Answer<ReviewRequest> RequestReviewFlow() override {
    Answer<ReviewRequest> a;
    a.Set({-1, 0});
    return a;
  }
  Answer<bool> LaunchReviewFlow(int) override {
    Answer<bool> a;
    a.Set(false);
    return a;
  }
};

class LoggedShare : public Share {
 public:
  void ShareFile(const std::string& path, const std::string&, const std::string& text) override {
    Log::Info("Share " + path + ": " + text);
  }
  bool HasShareClass(const std::string&) override { return false; }
  void ShareText(const std::string&, const std::string&, const std::string&, const std::string& text) override {
    Log::Info("Share: " + text);
  }
};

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
  LoggedNotifications notifications;
  NoPush push;
  NoReview review;
  LoggedShare share;
  XdgBrowser browser;
  DesktopNetwork network;
  CurlHttpForm http;
  EspeakSpeech speech;

  explicit Services(const Options& o)
      : device(o.language), files(o.dataDir), gallery(images, ToMainThread()), http(ToMainThread()),
        speech(audio, ToMainThread()) {}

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
                       &s.push,   &s.review, &s.share,  &s.browser, &s.network,  &s.http,    &s.speech};
}

DesktopPlatform::~DesktopPlatform() = default;

SdlImages& DesktopPlatform::GetImages() { return services_->images; }

void DesktopPlatform::SetMainThreadPoster(std::function<void(std::function<void()>)> poster) {
  std::lock_guard lock(services_->door->mutex);
  services_->door->poster = std::move(poster);
}

}  // namespace engine
