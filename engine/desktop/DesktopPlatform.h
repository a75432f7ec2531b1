#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class SdlImages;

// The real backend on a desktop: SDL for pictures, sound and vibration, the desktop's own programs
// for the browser, libcurl for form posts.
class DesktopPlatform {
 public:
  struct Options {
    std::string dataDir;
    std::string language;  // overrides the device's languages when set
  };
  explicit DesktopPlatform(const Options& options);
  ~DesktopPlatform();

  Platform& Get() { return platform_; }
  SdlImages& GetImages();
  // Where answers that arrive on other threads are sent, to run on the main thread. An empty poster
  // drops them: set it so before what it posts to is destroyed.
  void SetMainThreadPoster(std::function<void(std::function<void()>)> poster);

 private:
  struct Services;
  std::unique_ptr<Services> services_;
  Platform platform_;
};

}  // namespace engine
