#pragma once

namespace engine {

// SDL, SDL_ttf and SDL_image started once for the program's life.
class SdlRuntime {
 public:
  SdlRuntime();
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
};

}  // namespace engine
