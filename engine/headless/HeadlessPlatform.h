#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DiskFiles.h"
#include "engine/platform/Platform.h"

namespace engine {

// The deterministic backend for tests: every service records what the game asked of it, and every
// answer the game waits for is scripted. Files are real files in the given data folder; images are
// decoded and encoded for real by the given Images service.
class HeadlessPlatform {
 public:
  struct Call {
    std::string service;  // "vibrate", "speak", "post", "notify", "share", "open", "play"...
    std::string detail;
  };

  explicit HeadlessPlatform(const std::string& dataDir);
  ~HeadlessPlatform();

  Platform& Get() { return platform_; }
  void SetImages(Images* images) { platform_.images = images; }

  // Device
  std::vector<std::string> languages{"en_US"};
  bool languageFixed = false;  // as a language given on the command line
  std::string operatingSystem = "Linux";
  LocalDate today{2024, 1, 15, 1};  // a Monday
  // Vibrator
  bool hasVibrator = true;
  std::vector<std::int64_t> vibrations;
  // Speech
  std::vector<std::string> sentences;  // "voice|text"
  // Browser, share
  std::vector<std::string> opened;     // addresses a browser took
  bool browserOpens = true;            // false: no browser takes any address
  std::string clipboard;
  std::vector<std::string> shares;     // "file|path|subject|text" or "text|class|title|subject|text"
  bool shareClassPresent = true;
  ShareReceipt shareReceipt;  // what the share sheet answers (a phone's: nothing to tell)
  // Network and form posts
  Reachability reach = Reachability::ViaLocalNetwork;
  struct Post {
    std::string url;
    FormFields fields;
  };
  std::vector<Post> posts;
  HttpResult postResult{true, 200, ""};
  // With answerPostAtOnce off, a post stays in flight until the test sets postAnswer itself.
  bool answerPostAtOnce = true;
  Answer<HttpResult> postAnswer;  // the last post's
  // Notifications
  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> pending;  // sent and not cancelled
  int cancelAllCount = 0;
  PermissionStatus permissionAnswer = PermissionStatus::Granted;
  bool answerPermissionAtOnce = true;
  bool remindersAvailable = true;      // false: a device that sets no reminders (a browser)
  // Push
  PushDependencies pushDependencies{};
  PushToken pushToken{TaskOutcome::Completed, "token-123", ""};
  std::function<void(const std::string&)> onPushToken;
  std::function<void(const PushMessage&)> onPushMessage;
  // Review
  bool reviewAvailable = true;
  ReviewRequest reviewRequest{};
  int reviewLaunches = 0;
  bool reviewShown = true;             // what a launch answers: false, nothing showed the store
  // Gallery: the next picks, in order; an empty queue cancels. With answerGalleryAtOnce off, a pick stays
  // open until the test sets galleryAnswer itself, as a user who takes their time would.
  std::deque<GalleryPick> galleryPicks;
  bool galleryAvailable = true;
  std::string galleryPermission = "Granted";
  bool answerGalleryAtOnce = true;
  Answer<GalleryPick> galleryAnswer;  // the last pick's
  // File chooser: the next chosen paths, in order; an empty path or an empty queue cancels. Chosen files
  // are read and written for real, with the limits the desktop's chooser keeps.
  std::deque<std::string> fileChoices;
  bool fileChooserAvailable = true;
  // Audio
  std::vector<std::string> played;     // clip names, in order
  int stops = 0;

  // Every call in order, for tests that care about sequence.
  std::vector<Call> calls;
  void Record(std::string service, std::string detail) { calls.push_back({std::move(service), std::move(detail)}); }

 private:
  struct Services;
  std::unique_ptr<Services> services_;
  Platform platform_;
};

}  // namespace engine
