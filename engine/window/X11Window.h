#pragma once

struct SDL_Window;

namespace engine {

// What the X server itself says about a window, where SDL's own idea can be wrong: without a window
// manager nobody carries out a full-screen request, yet SDL takes the window for screen-sized.
// Both answer false when the window is not on X.
bool X11HasWindowManager(SDL_Window* window);
bool X11WindowSize(SDL_Window* window, int& width, int& height);

}  // namespace engine
