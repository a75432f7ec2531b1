/*
 * Builds the desktop services as one object and hands out a Platform of plain pointers into it.
 * Services that answer from other threads get a poster function that looks up the program's real
 * poster in a shared, locked box at the moment of each call. The program sets that poster after
 * construction and may clear it later; a task that arrives while none is set is dropped.
 */
#include "engine/desktop/DesktopPlatform.h"

#include <mutex>

#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/DesktopFileChooser.h"
#include "engine/desktop/DesktopGallery.h"
#include "engine/desktop/DesktopNetwork.h"
#include "engine/desktop/DesktopShare.h"
#include "engine/desktop/EspeakSpeech.h"
#include "engine/desktop/SsePush.h"
#include "engine/desktop/StoreReview.h"
#include "engine/desktop/UserTimerReminders.h"
#include "engine/desktop/XdgBrowser.h"
#include "engine/platform/DiskFiles.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlVibrator.h"

namespace engine {

namespace {

// Where worker threads hand their answers. Shared with them, so that an answer arriving after the
// program has let go of its engine finds no poster rather than a dead one.
struct PosterBox {
  // Guards poster, which the main program replaces while workers may be calling it.
  std::mutex mutex;
  std::function<void(std::function<void()>)> poster;
};

UserTimerReminders::Options Reminders(const DesktopPlatform::Options& o) {
  UserTimerReminders::Options r;
  r.iconPath = o.iconPath;
  return r;
}

}  // namespace

// Member order matters: members are built from top to bottom and destroyed in reverse. The box
// must exist before the first ToMainThread() call, and images, audio and browser before the
// gallery, speech and review that are given them. On the way down the gallery therefore goes
// before the images it refers to.
struct DesktopPlatform::Services {
  std::shared_ptr<PosterBox> box = std::make_shared<PosterBox>();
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

  // Answers from worker threads go to the engine's queue once the program has set it.
  std::function<void(std::function<void()>)> ToMainThread() {
    // The lambda holds its own reference to the box, not to Services, so it stays valid on a
    // thread that outlives them.
    return [box = box](std::function<void()> task) {
      // The poster is called with the lock held, so it must not call SetMainThreadPoster itself.
      // In return, once SetMainThreadPoster has returned, no call to the old poster is still under
      // way.
      std::lock_guard lock(box->mutex);
      if (box->poster) box->poster(std::move(task));
    };
  }
};

DesktopPlatform::DesktopPlatform(const Options& options) : services_(std::make_unique<Services>(options)) {
  auto& s = *services_;
  // The pointers are matched by position, so this order must follow Platform's own. They stay
  // valid as long as services_ does.
  platform_ = Platform{&s.device, &s.files,  &s.images, &s.audio,   &s.vibrator, &s.gallery, &s.notifications,
                       &s.push,   &s.review, &s.share,  &s.browser, &s.network,  &s.http,    &s.speech,
                       &s.clipboard};
  platform_.fileChooser = &s.fileChooser;
}

// Defaulted here because unique_ptr needs the complete Services type to delete it.
DesktopPlatform::~DesktopPlatform() = default;

SdlImages& DesktopPlatform::GetImages() { return services_->images; }

void DesktopPlatform::SetMainThreadPoster(std::function<void(std::function<void()>)> poster) {
  std::lock_guard lock(services_->box->mutex);
  services_->box->poster = std::move(poster);
}

}  // namespace engine
