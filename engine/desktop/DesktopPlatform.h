#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class SdlImages;

// The real backend on a desktop: SDL for pictures, sound, vibration and the clipboard; the desktop's own
// programs for the browser, the file chooser and reminders (systemd user timers and notify-send);
// libcurl for form posts and push messages; espeak-ng for speech.
class DesktopPlatform {
 public:
  struct Options {
    std::string dataDir;
    std::string language;      // overrides the device's languages when set
    std::string iconPath;      // the game's icon, for reminders
    std::string storePage;     // where the review flow takes the player
    std::string pushEndpoint;  // the push messages' stream; empty: no push service
    std::string caFile;        // certificates trusted instead of the system's, for a test's own server
  };
  explicit DesktopPlatform(const Options& options);
  ~DesktopPlatform();

  Platform& Get() { return platform_; }
  SdlImages& GetImages();
  // The most bytes of decoded sound held at once.
  std::size_t GetAudioPeakBytes() const;
  // Where answers that arrive on other threads are sent, to run on the main thread. An empty poster
  // drops them: set it so before what it posts to is destroyed.
  void SetMainThreadPoster(std::function<void(std::function<void()>)> poster);

 private:
  struct Services;
  std::unique_ptr<Services> services_;
  Platform platform_;
};

}  // namespace engine
