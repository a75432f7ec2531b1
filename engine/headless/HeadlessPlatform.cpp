#include "engine/headless/HeadlessPlatform.h"

namespace engine {

namespace {

// Reads the fields at each call and caches nothing, so a test can change the language or the date
// while the game runs. These reads are not recorded.
class FakeDevice : public Device {
 public:
  explicit FakeDevice(HeadlessPlatform& p) : p_(p) {}
  std::vector<std::string> PreferredLanguages() override { return p_.languages; }
  bool LanguageFixed() override { return p_.languageFixed; }
  std::string OperatingSystem() override { return p_.operatingSystem; }
  LocalDate Today() override { return p_.today; }

 private:
  HeadlessPlatform& p_;
};

class FakeVibrator : public Vibrator {
 public:
  explicit FakeVibrator(HeadlessPlatform& p) : p_(p) {}
  void Vibrate(std::int64_t ms) override {
    // Without a vibrator a single pulse leaves no trace, neither in vibrations nor in the call
    // list.
    if (!p_.hasVibrator) return;
    p_.vibrations.push_back(ms);
    p_.Record("vibrate", std::to_string(ms));
  }
  void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
    // The pattern {0, 100} with repeat -1 is recorded as "0,100,repeat -1".
    std::string d;
    for (auto v : pattern) d += std::to_string(v) + ",";
    p_.Record("vibrate-pattern", d + "repeat " + std::to_string(repeat));
  }
  void Cancel() override { p_.Record("vibrate-cancel", ""); }
  bool HasVibrator() override { return p_.hasVibrator; }

 private:
  HeadlessPlatform& p_;
};

class FakeSpeech : public Speech {
 public:
  explicit FakeSpeech(HeadlessPlatform& p) : p_(p) {}
  void Speak(const std::string& text, const std::string& voice) override {
    p_.sentences.push_back(voice + "|" + text);
    p_.Record("speak", voice + "|" + text);
  }
  void Replay() override { p_.Record("speak-replay", ""); }
  void Stop() override { p_.Record("speak-stop", ""); }

 private:
  HeadlessPlatform& p_;
};

class FakeBrowser : public Browser {
 public:
  explicit FakeBrowser(HeadlessPlatform& p) : p_(p) {}
  bool Open(const std::string& url) override {
    // Recorded before the refusal, so an address that no browser took is still in the call list
    // but not in opened.
    p_.Record("open", url);
    if (!p_.browserOpens) return false;
    p_.opened.push_back(url);
    return true;
  }

 private:
  HeadlessPlatform& p_;
};

class FakeClipboard : public Clipboard {
 public:
  explicit FakeClipboard(HeadlessPlatform& p) : p_(p) {}
  bool SetText(const std::string& text) override {
    p_.clipboard = text;
    p_.Record("clipboard", text);
    return true;
  }
  std::string GetText() override { return p_.clipboard; }

 private:
  HeadlessPlatform& p_;
};

class FakeShare : public Share {
 public:
  explicit FakeShare(HeadlessPlatform& p) : p_(p) {}
  ShareReceipt ShareFile(const std::string& path, const std::string& subject, const std::string& text) override {
    p_.shares.push_back("file|" + path + "|" + subject + "|" + text);
    p_.Record("share", p_.shares.back());
    return p_.shareReceipt;
  }
  bool HasShareClass(const std::string&) override { return p_.shareClassPresent; }
  ShareReceipt ShareText(const std::string& cls, const std::string& title, const std::string& subject,
                         const std::string& text) override {
    p_.shares.push_back("text|" + cls + "|" + title + "|" + subject + "|" + text);
    p_.Record("share", p_.shares.back());
    // Takes over only textCopied and failed from the scripted receipt; the first field stays
    // empty, whereas ShareFile returns the whole receipt.
    return {"", p_.shareReceipt.textCopied, p_.shareReceipt.failed};
  }

 private:
  HeadlessPlatform& p_;
};

// One object serves both interfaces, so reachability and form posts are scripted together.
class FakeNetwork : public Network, public HttpForm {
 public:
  explicit FakeNetwork(HeadlessPlatform& p) : p_(p) {}
  Reachability Reach() override { return p_.reach; }
  Answer<HttpResult> Post(const std::string& url, const FormFields& fields) override {
    p_.posts.push_back({url, fields});
    p_.Record("post", url);
    Answer<HttpResult> answer;
    // The copy kept here and the one returned stand for the same answer, which lets a test settle
    // a post later. The next post replaces the kept copy, so a test with two posts in flight must
    // save the first one itself.
    p_.postAnswer = answer;
    if (p_.answerPostAtOnce) answer.Set(p_.postResult);
    return answer;
  }

 private:
  HeadlessPlatform& p_;
};

class FakeNotifications : public Notifications {
 public:
  explicit FakeNotifications(HeadlessPlatform& p) : p_(p) {}
  bool Available() override { return p_.remindersAvailable; }
  void RegisterChannel(const NotificationChannel& c) override {
    for (auto& existing : p_.channels)
      if (existing.id == c.id) return;
    p_.channels.push_back(c);
    p_.Record("channel", c.id);
  }
  void Send(const LocalNotification& n) override {
    p_.pending.push_back(n);
    p_.Record("notify", n.title);
  }
  void CancelAll() override {
    p_.pending.clear();
    // Counts the calls, not the reminders removed, so it also rises when nothing was pending.
    ++p_.cancelAllCount;
    p_.Record("notify-cancel-all", "");
  }
  Answer<PermissionStatus> RequestPermission() override {
    p_.Record("permission", "");
    Answer<PermissionStatus> a;
    // With answerPermissionAtOnce off the answer is returned unset, and no copy is kept in the
    // platform's fields.
    if (p_.answerPermissionAtOnce) a.Set(p_.permissionAnswer);
    return a;
  }

 private:
  HeadlessPlatform& p_;
};

class FakePush : public Push {
 public:
  explicit FakePush(HeadlessPlatform& p) : p_(p) {}
  Answer<PushDependencies> CheckAndFixDependencies() override {
    p_.Record("push-check", "");
    Answer<PushDependencies> a;
    a.Set(p_.pushDependencies);
    return a;
  }
  void SetHandlers(std::function<void(const std::string&)> onToken,
                   std::function<void(const PushMessage&)> onMessage) override {
    // The handlers are only stored: nothing here calls them, not even GetToken. A test delivers a
    // token or a message by calling them itself, on its own thread. Setting them again replaces
    // the earlier pair.
    p_.onPushToken = std::move(onToken);
    p_.onPushMessage = std::move(onMessage);
    p_.Record("push-handlers", "");
  }
  Answer<PushToken> GetToken() override {
    p_.Record("push-token", "");
    Answer<PushToken> a;
    a.Set(p_.pushToken);
    return a;
  }

 private:
  HeadlessPlatform& p_;
};

class FakeReview : public Review {
 public:
  explicit FakeReview(HeadlessPlatform& p) : p_(p) {}
  bool Available() override { return p_.reviewAvailable; }
  Answer<ReviewRequest> RequestReviewFlow() override {
    p_.Record("review-request", "");
    Answer<ReviewRequest> a;
    a.Set(p_.reviewRequest);
    return a;
  }
  Answer<bool> LaunchReviewFlow(int handle) override {
    ++p_.reviewLaunches;
    p_.Record("review-launch", std::to_string(handle));
    Answer<bool> a;
    a.Set(p_.reviewShown);
    return a;
  }

 private:
  HeadlessPlatform& p_;
};

class FakeGallery : public Gallery {
 public:
  explicit FakeGallery(HeadlessPlatform& p) : p_(p) {}
  bool Available() override { return p_.galleryAvailable; }
  std::string Permission() override { return p_.galleryPermission; }
  Answer<GalleryPick> PickImage(const std::string& mime, int maxSide) override {
    p_.Record("gallery", mime + " " + std::to_string(maxSide));
    Answer<GalleryPick> a;
    // Kept before the early return, so a test can settle a pick left open. Such a pick takes
    // nothing from galleryPicks; the queue is used only when answering at once.
    p_.galleryAnswer = a;
    if (!p_.answerGalleryAtOnce) return a;
    if (p_.galleryPicks.empty()) {
      a.Set(GalleryPick{});
    } else {
      a.Set(p_.galleryPicks.front());
      p_.galleryPicks.pop_front();
    }
    return a;
  }

 private:
  HeadlessPlatform& p_;
};

// Opening and saving draw from the same queue, so the scripted paths must stand in the order in
// which the game will ask, whichever kind comes first.
class FakeFileChooser : public FileChooser {
 public:
  explicit FakeFileChooser(HeadlessPlatform& p) : p_(p) {}
  bool Available() override { return p_.fileChooserAvailable; }
  Answer<OpenedFile> OpenFile(const FileFilter& filter, std::size_t maxBytes) override {
    std::string patterns;
    // Each pattern is followed by a space, so "*.json" with a limit of 1024 is recorded as "*.json
    // 1024".
    for (const auto& pattern : filter.patterns) patterns += pattern + " ";
    p_.Record("file-open", patterns + std::to_string(maxBytes));
    Answer<OpenedFile> a;
    std::string path = Next();
    a.Set(path.empty() ? OpenedFile{} : ReadChosenFile(path, maxBytes));
    return a;
  }
  Answer<SavedFile> SaveFile(const std::string& suggestedName, const FileFilter&, Bytes content) override {
    p_.Record("file-save", suggestedName);
    Answer<SavedFile> a;
    SavedFile saved;
    saved.path = Next();
    saved.chosen = !saved.path.empty();
    // The && keeps a cancelled save from reaching the disk: with an empty path WriteChosenFile is
    // not called and written stays false.
    saved.written = saved.chosen && WriteChosenFile(saved.path, content);
    a.Set(saved);
    return a;
  }

 private:
  // Takes the next path off the queue. An empty path is used up too: with "" and then "/tmp/a"
  // queued, the first dialog is cancelled and the second gets "/tmp/a".
  std::string Next() {
    if (p_.fileChoices.empty()) return {};
    std::string path = p_.fileChoices.front();
    p_.fileChoices.pop_front();
    return path;
  }
  HeadlessPlatform& p_;
};

class SilentClip : public AudioClip {
 public:
  SilentClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
  float Length() const override { return length_; }
  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
  float length_;
};

class SilentAudio : public Audio {
 public:
  explicit SilentAudio(HeadlessPlatform& p) : p_(p) {}
  std::shared_ptr<AudioClip> LoadClip(const std::string& path) override {
    // The path is not opened: it becomes the clip's name, and the length is one second whatever
    // the file holds. A missing file therefore still gives a clip.
    return std::make_shared<SilentClip>(path, 1.0f);
  }
  std::shared_ptr<AudioClip> ClipFromSamples(const std::vector<std::int16_t>& mono, int rate,
                                             const std::string& name) override {
    // 22050 samples at a rate of 44100 give 0.5 seconds; a rate of zero or less gives length 0
    // instead of a division by it.
    return std::make_shared<SilentClip>(name, rate > 0 ? static_cast<float>(mono.size()) / rate : 0.0f);
  }
  int Play(const std::shared_ptr<AudioClip>& clip, bool, float) override {
    // A null clip is neither recorded nor given a voice number, so numbering stays without gaps:
    // 1, 2, 3 for the clips that did play.
    if (!clip) return -1;
    p_.played.push_back(clip->Name());
    p_.Record("play", clip->Name());
    return next_++;
  }
  void Stop(int) override { ++p_.stops; }
  // A voice counts as finished as soon as it is started, looped ones included, so game code that
  // waits for a sound to end goes on at once.
  bool IsPlaying(int) override { return false; }

 private:
  HeadlessPlatform& p_;
  int next_ = 1;
};

}  // namespace

// Owns the services by value; the Platform table only points into it, so it must live as long as
// anyone uses that table.
struct HeadlessPlatform::Services {
  FakeDevice device;
  DiskFiles files;
  SilentAudio audio;
  FakeVibrator vibrator;
  FakeGallery gallery;
  FakeNotifications notifications;
  FakePush push;
  FakeReview review;
  FakeShare share;
  FakeBrowser browser;
  FakeNetwork network;
  FakeSpeech speech;
  FakeClipboard clipboard;
  FakeFileChooser fileChooser;
  Services(HeadlessPlatform& p, const std::string& dataDir)
      : device(p), files(dataDir), audio(p), vibrator(p), gallery(p), notifications(p), push(p), review(p),
        share(p), browser(p), network(p), speech(p), clipboard(p), fileChooser(p) {}
};

HeadlessPlatform::HeadlessPlatform(const std::string& dataDir)
    : services_(std::make_unique<Services>(*this, dataDir)) {
  auto& s = *services_;
  // The entries go by position and must follow the order of Platform's fields. The null one is the
  // images service, which SetImages fills in later. The network object appears twice, once for
  // each of its two interfaces.
  platform_ = Platform{&s.device,  &s.files,   nullptr,   &s.audio,   &s.vibrator, &s.gallery, &s.notifications,
                       &s.push,    &s.review,  &s.share,  &s.browser, &s.network,  &s.network, &s.speech,
                       &s.clipboard};
  // Must come after the assignment above, which replaces the whole table and would clear it again.
  platform_.fileChooser = &s.fileChooser;
}

// Defined here, where Services is a complete type, because the unique_ptr needs that to delete it.
HeadlessPlatform::~HeadlessPlatform() = default;

}  // namespace engine
