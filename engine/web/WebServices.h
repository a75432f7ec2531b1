#pragma once

#include <string>

#include "engine/platform/Platform.h"

// The browser's services behind the platform's interfaces. Each is small: the browser does the work, and
// its asynchronous answers come back through WebPage::Expect on the main thread, so that nothing here
// needs a thread of its own.
namespace engine {

class Images;

// The browser's languages (navigator.languages, through SDL) and its clock.
class WebDevice : public Device {
 public:
  explicit WebDevice(std::string language) : override_(std::move(language)) {}
  std::vector<std::string> PreferredLanguages() override;
  bool LanguageFixed() override { return !override_.empty(); }
  std::string OperatingSystem() override { return "Web"; }
  LocalDate Today() override;

 private:
  std::string override_;
};

// navigator.vibrate, where the browser has it (Android's Chrome and Firefox; not iOS).
class WebVibrator : public Vibrator {
 public:
  void Vibrate(std::int64_t milliseconds) override;
  void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
  void Cancel() override;
  bool HasVibrator() override;
};

// The Web Speech API, in the voice of the language asked for.
class WebSpeech : public Speech {
 public:
  void Speak(const std::string& text, const std::string& voice) override;
  void Replay() override;
  void Stop() override;

 private:
  std::string text_, voice_;
};

// A new tab for a link; false when the browser blocked it, so that the game offers to copy it.
class WebBrowser : public Browser {
 public:
  bool Open(const std::string& url) override;
};

class WebClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override;
};

// The Web Share API with the picture file and the text; where it is missing (most desktop browsers) the
// picture is downloaded and the text put on the clipboard, and the receipt says so.
class WebShare : public Share {
 public:
  ShareReceipt ShareFile(const std::string& path, const std::string& subject, const std::string& text) override;
  bool HasShareClass(const std::string&) override { return true; }
  ShareReceipt ShareText(const std::string& className, const std::string& title, const std::string& subject,
                         const std::string& text) override;
};

class WebNetwork : public Network {
 public:
  Reachability Reach() override;
};

// fetch(), which the page's origin and the server's CORS answer allow or not.
class WebHttpForm : public HttpForm {
 public:
  Answer<HttpResult> Post(const std::string& url, const FormFields& fields) override;
};

// A file input for the photo: the picked file is decoded and scaled like the desktop's.
class WebGallery : public Gallery {
 public:
  explicit WebGallery(Images& images) : images_(images) {}
  bool Available() override { return true; }
  Answer<GalleryPick> PickImage(const std::string& mimeFilter, int maxSide) override;
  std::string Permission() override { return "Granted"; }

 private:
  Images& images_;
};

// A file input to open a deck, a download to save one.
class WebFileChooser : public FileChooser {
 public:
  bool Available() override { return true; }
  Answer<OpenedFile> OpenFile(const FileFilter& filter, std::size_t maxBytes) override;
  Answer<SavedFile> SaveFile(const std::string& suggestedName, const FileFilter& filter, Bytes content) override;
};

// A browser game sets no reminders and gets no push messages: the permission is denied, and the settings
// say that reminders are not on the web.
class WebNotifications : public Notifications {
 public:
  bool Available() override { return false; }
  void RegisterChannel(const NotificationChannel&) override {}
  void Send(const LocalNotification&) override {}
  void CancelAll() override {}
  Answer<PermissionStatus> RequestPermission() override;
};

class WebPush : public Push {
 public:
  Answer<PushDependencies> CheckAndFixDependencies() override;
  void SetHandlers(std::function<void(const std::string&)>, std::function<void(const PushMessage&)>) override {}
  Answer<PushToken> GetToken() override;
};

}  // namespace engine
