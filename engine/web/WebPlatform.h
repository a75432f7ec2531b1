#pragma once

#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

class SdlImages;

// The backend in a browser: SDL for pictures, sound and the canvas; the browser's own services for the
// rest (see WebServices.h). Everything runs on the page's one thread.
class WebPlatform {
 public:
  struct Options {
    std::string dataDir;    // on the browser's persistent storage (pre.js mounts it)
    std::string language;   // overrides the browser's languages when set
    std::string storePage;  // where the review flow takes the player
  };
  explicit WebPlatform(const Options& options);
  ~WebPlatform();

  Platform& Get() { return platform_; }
  SdlImages& GetImages();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
  Platform platform_;
};

}  // namespace engine
