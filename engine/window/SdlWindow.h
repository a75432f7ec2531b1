#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "engine/core/Math.h"
#include "engine/platform/Picture.h"
#include "engine/sdl/ShakeGesture.h"

struct SDL_Window;
struct SDL_Renderer;
typedef struct _SDL_Sensor SDL_Sensor;

namespace engine {

class Engine;
class EventSystem;
class Input;
class Painter;

// The game's window: a resizable portrait window whose renderer is the GPU's when there is a real one and
// SDL's software renderer otherwise (an emulated GPU costs several times more). It turns the window's
// events into the engine's input, and shows only the parts of a frame that changed.
class SdlWindow {
 public:
  struct Options {
    std::string title = "BRINDALIA";
    std::string iconPath;  // an SVG or PNG
    bool fullscreen = false;
    bool software = false;  // skip the GPU renderer
    std::string renderer;   // an SDL render driver by name; empty: the best real one
    std::string gpuDevices = "/dev/dri";  // where GPU device nodes show; none there: no GPU is asked for
    int width = 0, height = 0;  // 0: fit the screen
  };

  explicit SdlWindow(const Options& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Starts the video system and says whether it reached a display: without one SDL falls back to
  // drawing nowhere. A driver named in SDL_VIDEODRIVER counts as asked for.
  static bool ReachesDisplay();

  bool Ok() const { return renderer_ != nullptr; }

  bool HasAccelerometer() const { return accelerometer_ != nullptr; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Window* Window() const { return window_; }
  void OutputSize(int& w, int& h) const;

  // Reads the pending events into the input and the engine (pause, quit), at most kMostEventsPerFrame
  // (the rest wait for the next frame); false once the window closed. A resize, an exposure or a
  // full-screen toggle has the painter draw the next frame whole.
  static constexpr int kMostEventsPerFrame = 256;
  bool PollEvents(Engine& engine, Painter& painter);
  void SetTextInput(bool on);
  // Shows the frame just drawn: on the software renderer only the given rectangles (all of it when
  // empty), on a GPU the whole frame.
  void Present(const std::vector<SDL_Rect>& changed = {});
  bool IsSoftware() const { return software_; }
  // F11: full screen and back. Without a window manager (nobody would carry out the request) the
  // window is moved over the whole screen by hand.
  void ToggleFullscreen();
  void SetIcon(const std::string& path);
  // The icon's picture, through the capped reader and the picture front door: a resource folder that
  // holds a pipe, a huge file or a drawing declaring a huge size there costs the icon, not a hang or
  // gigabytes. Null (with a log line) when it cannot be used.
  static constexpr std::size_t kMostIconBytes = 1u << 20;
  static constexpr int kLargestIconSide = 1024;
  static std::shared_ptr<Picture> ReadIcon(const std::string& path);
  // Sets the icon of the options; called once the first frame is shown, so that the window comes first.
  void ShowIcon();
  // True once after F12 was pressed: the player asked for a screenshot.
  bool TakeScreenshotRequest();
  // The game is in the background (minimised, hidden), or goes there (true) or comes back (false).
  bool InBackground() const { return background_; }
  void SetBackground(Engine& engine, bool background);

 private:
  Vec2 ToCanvas(const Painter& painter, float windowX, float windowY) const;
  void SizeChanged(Painter& painter);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Sensor* accelerometer_ = nullptr;
  ShakeGesture shake_;
  int shakeFrames_ = 0;
  bool mouseDown_ = false;
  bool keepAwake_ = false;
  bool screenshotRequested_ = false;
  bool software_ = false;
  bool byHand_ = false;  // full screen made by moving the window
  SDL_Rect windowed_{};
  std::string iconPath_;
  bool background_ = false;
};

}  // namespace engine
