#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/sdl/ShakeGesture.h"

struct SDL_Window;
struct SDL_Renderer;
typedef struct _SDL_Sensor SDL_Sensor;

namespace engine {

class Engine;
class EventSystem;
class Input;
class Painter;

// The game's window: a resizable portrait window whose renderer is the GPU's when there is one and
// SDL's software renderer otherwise. It turns the window's events into the engine's input.
class SdlWindow {
 public:
  struct Options {
    std::string title = "BRINDALIA";
    std::string iconPath;  // an SVG or PNG
    bool fullscreen = false;
    bool software = false;  // skip the GPU renderer
    int width = 0, height = 0;  // 0: fit the screen
  };

  explicit SdlWindow(const Options& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Window* Window() const { return window_; }
  void OutputSize(int& w, int& h) const;

  // Reads the pending events into the input and the engine (pause, quit); false once the window closed.
  bool PollEvents(Engine& engine, const Painter& painter);
  void SetTextInput(bool on);
  void Present();
  void SetIcon(const std::string& path);
  // True once after F12 was pressed: the player asked for a screenshot.
  bool TakeScreenshotRequest();
  // The game is in the background (minimised, hidden), or goes there (true) or comes back (false).
  bool InBackground() const { return background_; }
  void SetBackground(Engine& engine, bool background);

 private:
  Vec2 ToCanvas(const Painter& painter, float windowX, float windowY) const;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Sensor* accelerometer_ = nullptr;
  ShakeGesture shake_;
  int shakeFrames_ = 0;
  bool mouseDown_ = false;
  bool keepAwake_ = false;
  bool screenshotRequested_ = false;
  bool background_ = false;
};

}  // namespace engine
