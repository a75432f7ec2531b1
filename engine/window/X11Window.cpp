#include "engine/window/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(BRINDALIA_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define BRINDALIA_HAS_X11 1
#endif

namespace engine {

#ifdef BRINDALIA_HAS_X11
namespace {

bool X11Info(SDL_Window* window, Display*& display, ::Window& xwindow) {
  SDL_SysWMinfo info;
  // SDL compares this version with its own before filling the struct, so it must be set before the
  // call.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return display != nullptr;
}

}  // namespace

bool X11HasWindowManager(SDL_Window* window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Info(window, display, xwindow)) return false;
  // A window manager that follows the freedesktop rules names its own window on the root window.
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  // The True in the lookup means "do not create", so 0 says that no client has introduced this
  // name to the server.
  if (check == 0) return false;
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  // Success alone proves nothing: a property that does not exist also returns it, with no type and
  // no items. Hence the tests of type and count.
  bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                  &items, &left, &data) == Success &&
               type == XA_WINDOW && items == 1;
  if (data) XFree(data);
  return found;
}

bool X11WindowSize(SDL_Window* window, int& width, int& height) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Info(window, display, xwindow)) return false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, xwindow, &attributes)) return false;
  // The sizes are written only on success; on false the caller's values stay as they were.
  width = attributes.width;
  height = attributes.height;
  return true;
}
#else
bool X11HasWindowManager(SDL_Window*) { return false; }
bool X11WindowSize(SDL_Window*, int&, int&) { return false; }
#endif

}  // namespace engine
