/*
 * Opens the game's window with its renderer and sits between SDL and the engine. In a frame,
 * PollEvents turns SDL's events into the engine's Input, with pointer positions converted to
 * canvas units, and Present shows what was drawn. Whether the renderer is software decides how a
 * frame is presented and whether a screenshot needs a full redraw. The constructor can stop early
 * and leave no renderer, so Ok must be checked before the window is used. Size changes and lost
 * render targets invalidate the painter, so that the next frame is drawn whole.
 */
#include "engine/window/SdlWindow.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/window/RendererChoice.h"
#include "engine/window/X11Window.h"

namespace engine {

namespace {

// What a jolt of the desktop shake reads on the accelerometer, in g.
constexpr Vec3 kShakeJolt{3.2f, 0.8f, -1.0f};

// A failed query counts as not software, which leads to presenting whole frames.
bool IsSoftwareRenderer(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool SdlWindow::ReachesDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver) return false;
  // Checked before the names below, so a drawing-nowhere driver passes when it was asked for:
  // "dummy" with SDL_VIDEODRIVER=dummy gives true, while "dummy" as SDL's own fallback gives
  // false.
  if (asked && SDL_strcasecmp(asked, driver) == 0) return true;
  return SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

SdlWindow::SdlWindow(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("The video system cannot start: ") + SDL_GetError());
    return;
  }
  // The result is ignored because the accelerometer is optional; the window works without it.
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    // Portrait, as tall as most of the screen allows.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Nine tenths of the usable height, held to 480 to 1280, with a 9:16 width. A height of 800
    // gives 405 x 720, 1440 is capped to 720 x 1280, and 500 is raised to 270 x 480, the minimum
    // size set below.
    h = std::max(480, std::min(1280, usable.h * 9 / 10));
    w = h * 9 / 16;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    Log::Error(std::string("The window cannot be opened: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(window_, 270, 480);
  // The software option wins over a renderer given by name.
  renderer_ = CreateRendererFor(window_, options.software ? "software" : options.renderer, options.gpuDevices);
  if (!renderer_) {
    Log::Error(std::string("No renderer at all: ") + SDL_GetError());
    return;
  }
  // Asked of the renderer that was made, not taken from the options: the automatic choice can end
  // in software too.
  software_ = IsSoftwareRenderer(renderer_);
  if (options.fullscreen) ToggleFullscreen();
  // The icon is drawn from its art after the first frame is shown: the window comes up first.
  iconPath_ = options.iconPath;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      // The first accelerometer is taken, and others are not looked at.
      accelerometer_ = SDL_SensorOpen(i);
      break;
    }
  // SDL turns text input on by itself where there is no on-screen keyboard. Left on, PollEvents
  // would treat the arrows, Space and S as typing although no field is open.
  SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
  // The renderer goes before the window it draws into, and the subsystems go last. The null checks
  // cover a constructor that stopped early.
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR);
}

std::shared_ptr<Picture> SdlWindow::ReadIcon(const std::string& path) {
  std::string problem;
  // The byte cap holds for the file, and kLargestIconSide is passed to the decoder for the
  // picture, since a small file can declare a huge size.
  auto bytes = ReadFileCapped(path, kMostIconBytes, &problem, true);  // installs may link their art
  if (!bytes) {
    Log::Warn("The window's icon " + path + " cannot be read: " + problem);
    return nullptr;
  }
  SdlImages images;
  return images.Decode(Bytes(bytes->begin(), bytes->end()), kLargestIconSide);
}

void SdlWindow::SetIcon(const std::string& path) {
  auto picture = ReadIcon(path);
  SDL_Surface* icon = picture ? SdlImages::ToSurface(*picture) : nullptr;
  // Without a usable picture the window keeps the icon it has.
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  // SDL keeps its own copy of the icon, so the surface can be freed at once.
  SDL_FreeSurface(icon);
}

void SdlWindow::OutputSize(int& w, int& h) const {
  // Without a renderer both sizes come back as 0, not as the caller's earlier values.
  w = h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

Vec2 SdlWindow::ToCanvas(const Painter& painter, float x, float y) const {
  // Window points to renderer pixels (they differ on high-density screens), then to the canvas.
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  OutputSize(pw, ph);
  // With a window 400 points wide and an output of 800 pixels, x = 100 becomes pixel 200. The
  // lower bound of 1 keeps a window of size zero from dividing by zero.
  return painter.PixelToCanvas({x * pw / std::max(1, ww), y * ph / std::max(1, wh)});
}

// This also switches how PollEvents reads keys: while text input is on, Left and Right move the
// cursor in a field instead of the focus.
void SdlWindow::SetTextInput(bool on) {
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void SdlWindow::ToggleFullscreen() {
  // Full screen made by hand is unknown to SDL's window flags, so it is checked first and undone
  // from the saved rectangle.
  if (byHand_) {
    byHand_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  int xw = 0, xh = 0;
  // X11WindowSize serves here only to tell whether this is an X11 window; the size it reports is
  // not used.
  if (!full && X11WindowSize(window_, xw, xh) && !X11HasWindowManager(window_)) {
    // Position and size must be saved before the window is moved, as they are the only record of
    // where to return to.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_Rect screen{0, 0, 0, 0};
    // SDL gives a negative index when it cannot tell the display; the first display is used then.
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
    byHand_ = true;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    return;
  }
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SizeChanged(Painter& painter) {
  // SDL's idea of the window's size can lag behind the X server's (or run ahead of it); the X server's
  // is what the picture must fill.
  int xw = 0, xh = 0, sw = 0, sh = 0;
  SDL_GetWindowSize(window_, &sw, &sh);
  // If the X server says 720 x 1280 and SDL 720 x 1200, SDL is set to 720 x 1280. In SDL's own
  // full screen the size is left to SDL. The painter is invalidated in either case.
  if (X11WindowSize(window_, xw, xh) && (xw != sw || xh != sh) && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN))
    SDL_SetWindowSize(window_, xw, xh);
  painter.Invalidate();
}

bool SdlWindow::PollEvents(Engine& engine, Painter& painter) {
  Input& in = engine.GetInput();
  // The screen saver is touched only when the engine's wish changes, not in each frame.
  if (engine.keepScreenAwake != keepAwake_) {
    keepAwake_ = engine.keepScreenAwake;
    if (keepAwake_) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
  // A jolt sets the counter to 2, so it lasts for the frame that set it and the next one; the call
  // after that counts down to 0 and puts the reading back to rest. This relies on one PollEvents
  // call per frame.
  if (shakeFrames_ > 0 && --shakeFrames_ == 0) in.acceleration = {0, 0, -1};
  bool open = true;
  SDL_Event e;
  // A bounded number a frame: a flood of events (input or wakes) leaves the frames coming.
  for (int handled = 0; handled < kMostEventsPerFrame && SDL_PollEvent(&e); ++handled) {
    switch (e.type) {
      // The loop goes on after a quit, so events already waiting are still handled, and the caller
      // learns of it from the return value.
      case SDL_QUIT: open = false; break;
      case SDL_APP_WILLENTERBACKGROUND: SetBackground(engine, true); break;
      case SDL_APP_DIDENTERFOREGROUND: SetBackground(engine, false); break;
      case SDL_WINDOWEVENT:
        // A desktop's background: the window minimised or hidden; it comes back when restored or shown.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
          SetBackground(engine, true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          SetBackground(engine, false);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
          SizeChanged(painter);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          painter.Invalidate();
        break;
      // The contents of render targets are lost here, so drawing only the changed parts would
      // build on missing pixels.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: painter.Invalidate(); break;
      // One key can land in several queues: Enter is an edit key and, while no field takes typing,
      // also NavKey::Activate. Repeats from a held key are not filtered, so holding Backspace
      // keeps deleting.
      case SDL_KEYDOWN: {
        bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) in.backPressed = true;
        if (e.key.keysym.sym == SDLK_BACKSPACE) in.editKeys.push_back(EditKey::Backspace);
        if (e.key.keysym.sym == SDLK_DELETE) in.editKeys.push_back(EditKey::Delete);
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) in.editKeys.push_back(EditKey::Enter);
        // A field's clipboard keys: Ctrl+C, Ctrl+X, Ctrl+V (and Shift+Insert), Ctrl+A.
        if (SDL_IsTextInputActive()) {
          bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
          SDL_Keycode k = e.key.keysym.sym;
          if (ctrl && k == SDLK_c) in.editKeys.push_back(EditKey::Copy);
          if (ctrl && k == SDLK_x) in.editKeys.push_back(EditKey::Cut);
          if ((ctrl && k == SDLK_v) || (shift && k == SDLK_INSERT)) in.editKeys.push_back(EditKey::Paste);
          if (ctrl && k == SDLK_a) in.editKeys.push_back(EditKey::SelectAll);
        }
        // Keyboard play: Tab and the arrows move between controls, Enter or Space uses one. A field that
        // takes typing keeps Enter, Space and the left and right arrows.
        switch (e.key.keysym.sym) {
          case SDLK_TAB: in.navKeys.push_back((e.key.keysym.mod & KMOD_SHIFT) ? NavKey::Previous : NavKey::Next); break;
          // Up and Down move the focus even while a field takes typing, unlike Left and Right.
          case SDLK_UP: in.navKeys.push_back(NavKey::Up); break;
          case SDLK_DOWN: in.navKeys.push_back(NavKey::Down); break;
          case SDLK_LEFT:
            if (!SDL_IsTextInputActive()) in.navKeys.push_back(NavKey::Left);
            else in.editKeys.push_back(shift ? EditKey::SelectLeft : EditKey::Left);
            break;
          case SDLK_RIGHT:
            if (!SDL_IsTextInputActive()) in.navKeys.push_back(NavKey::Right);
            else in.editKeys.push_back(shift ? EditKey::SelectRight : EditKey::Right);
            break;
          case SDLK_HOME: in.editKeys.push_back(shift ? EditKey::SelectHome : EditKey::Home); break;
          case SDLK_END: in.editKeys.push_back(shift ? EditKey::SelectEnd : EditKey::End); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
          case SDLK_SPACE:
            if (!SDL_IsTextInputActive()) in.navKeys.push_back(NavKey::Activate);
            break;
          default: break;
        }
        // The shake key, when no field takes typing.
        if (e.key.keysym.sym == SDLK_F5 || (e.key.keysym.sym == SDLK_s && !SDL_IsTextInputActive())) {
          in.acceleration = kShakeJolt;
          // F5 shakes even while a field is open; S does so only outside one, where it would
          // otherwise be a typed letter.
          shakeFrames_ = 2;
        }
        if (e.key.keysym.sym == SDLK_F12) {
          screenshotRequested_ = true;
          // A GPU keeps no frame it did not draw: the one read back is drawn whole.
          if (!software_) painter.Invalidate();
        }
        if (e.key.keysym.sym == SDLK_F11) {
          ToggleFullscreen();
          painter.Invalidate();
        }
        break;
      }
      // Appended, as several text events can arrive in one frame, whereas the composition below is
      // replaced because each editing event carries its current text.
      case SDL_TEXTINPUT: in.text += e.text.text; break;
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports reversed values, and the factor of -1 undoes that. The movements
        // are added up, so several wheel events in a frame all count.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        in.wheel = in.wheel + Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip;
        int mx = 0, my = 0;
        // The place is taken from the current mouse state, in window points, and so needs ToCanvas
        // like the mouse events.
        SDL_GetMouseState(&mx, &my);
        in.wheelAt = ToCanvas(painter, static_cast<float>(mx), static_cast<float>(my));
        break;
      }
      case SDL_TEXTEDITING: in.composition = e.edit.text; break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports a touch as a made-up mouse event under SDL_TOUCH_MOUSEID. The finger
        // events below handle touches, so without this check a tap would count twice.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        mouseDown_ = true;
        in.pointerDown = true;
        in.pointerPosition = ToCanvas(painter, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        in.pointerEvents.push_back({PointerEvent::Kind::Down, in.pointerPosition});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        in.pointerPosition = ToCanvas(painter, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        // Without the button held, the motion only updates the position: no Move event, and no
        // shake.
        if (mouseDown_) {
          in.pointerEvents.push_back({PointerEvent::Kind::Move, in.pointerPosition});
          int ww = 1, wh = 1, pw = 1, ph = 1;
          SDL_GetWindowSize(window_, &ww, &wh);
          OutputSize(pw, ph);
          // The sideways step goes from window points to pixels to canvas units, so the gesture
          // does not depend on window size: 30 points at two pixels per point and a scale of 2 are
          // 30 units. The vertical part is passed as 0, so only sideways movement counts. The
          // bounds keep both divisors above zero.
          Vec2 d{e.motion.xrel * static_cast<float>(pw) / std::max(1, ww) / std::max(0.01f, painter.Scale()), 0};
          if (shake_.Move(d, engine.Clock().RealTime())) {
            in.acceleration = kShakeJolt;
            shakeFrames_ = 2;
          }
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        mouseDown_ = false;
        in.pointerDown = false;
        // Ends the gesture, so that the next drag starts a new one.
        shake_.Release();
        in.pointerPosition = ToCanvas(painter, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        in.pointerEvents.push_back({PointerEvent::Kind::Up, in.pointerPosition});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int pw = 1, ph = 1;
        OutputSize(pw, ph);
        // Finger positions run from 0 to 1 across the window, so the output size alone gives
        // pixels: 0.5 of 720 is 360. Finger drags do not feed shake_; that is for the mouse.
        Vec2 p = painter.PixelToCanvas({e.tfinger.x * pw, e.tfinger.y * ph});
        in.pointerPosition = p;
        auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                    : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                             : PointerEvent::Kind::Move;
        in.pointerDown = e.type != SDL_FINGERUP;
        in.pointerEvents.push_back({kind, p});
        break;
      }
      default: break;
    }
  }
  // Read after the events, and skipped while a jolt lasts, or the real reading would overwrite the
  // jolt before the engine saw it.
  if (accelerometer_ && shakeFrames_ == 0) {
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(accelerometer_, data, 3) == 0) {
      in.hasAccelerometer = true;
      // SDL reports m/s², and the engine's input is in g: 9.80665 becomes 1.
      in.acceleration = {data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY, data[2] / SDL_STANDARD_GRAVITY};
    }
  }
  return open;
}

void SdlWindow::Present(const std::vector<SDL_Rect>& changed) {
  // An empty list means the whole frame, not that nothing changed; a GPU presents the whole frame
  // in any case.
  if (!software_ || changed.empty()) {
    SDL_RenderPresent(renderer_);
  } else {
    // The software renderer draws into the window's own surface; only what changed goes to the screen.
    SDL_RenderFlush(renderer_);
    // SDL batches its drawing commands, so the flush above must come first: otherwise these
    // rectangles could be copied to the screen before the frame is in the surface.
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  }
}

void SdlWindow::ShowIcon() {
  // The exchange empties the path, so later calls do nothing, and an icon that failed to load is
  // not tried again.
  if (!iconPath_.empty()) SetIcon(std::exchange(iconPath_, {}));
}

void SdlWindow::SetBackground(Engine& engine, bool background) {
  // One window change often brings several events (minimised, then hidden): only a change counts.
  if (background == background_) return;
  background_ = background;
  engine.SetPaused(background);
}

// Reading the request clears it; several presses of F12 before that count as one.
bool SdlWindow::TakeScreenshotRequest() { return std::exchange(screenshotRequested_, false); }

}  // namespace engine
