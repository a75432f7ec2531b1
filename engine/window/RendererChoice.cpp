/*
 * Picks the SDL renderer for a window and logs the choice. A named driver is tried as asked; with
 * no name, the device folder is checked first, then an accelerated renderer is created and its
 * OpenGL string is searched for signs of CPU emulation. Each path that cannot give the wanted
 * renderer ends in SDL's software one, so a null result means that the software renderer failed
 * too.
 */
#include "engine/window/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string Name(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  return info.name ? info.name : "?";
}

// What the OpenGL context of a renderer runs on; empty when it is not OpenGL.
std::string GlRenderer(SDL_Renderer* r) {
  // SDL's OpenGL drivers are named "opengl", "opengles" and "opengles2", so one prefix test covers
  // them.
  if (Name(r).rfind("opengl", 0) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  // Fetched through SDL at run time, so this code need not link against an OpenGL library.
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* s = get ? get(kGlRenderer) : nullptr;
  return s ? reinterpret_cast<const char*>(s) : "";
}

SDL_Renderer* Software(SDL_Window* window) {
  // The window's own surface, not one emulated through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// An unknown name gives -2 and not -1, because SDL_CreateRenderer reads -1 as "the first driver
// that fits".
int DriverIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) return i;
  }
  return -2;
}

}  // namespace

bool IsEmulatedGpu(std::string_view glRenderer) {
  std::string s(glRenderer);
  // The cast to unsigned char matters: tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (s.find(cpu) != std::string::npos) return true;
  return false;
}

bool HasGpuDevice(const std::string& devicesDir) {
#ifdef __linux__
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and so counts as no GPU.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(devicesDir, ec)) {
    std::string name = entry.path().filename().string();
    // Linux names these nodes like "card0" and "renderD128".
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  (void)devicesDir;
  return true;
#endif
}

SDL_Renderer* CreateRendererFor(SDL_Window* window, const std::string& choice, const std::string& gpuDevices) {
  if (choice == "software") {
    Log::Info("Drawing with SDL's software renderer, as asked");
    return Software(window);
  }
  if (!choice.empty()) {
    int index = DriverIndex(choice);
    SDL_Renderer* r = index >= 0 ? SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (r) {
      Log::Info("Drawing with the " + Name(r) + " renderer, as asked");
      return r;
    }
    Log::Warn("The " + choice + " renderer cannot start (" + SDL_GetError() + "); drawing in software");
    return Software(window);
  }
  if (!HasGpuDevice(gpuDevices)) {
    Log::Info("No GPU on this machine: drawing with SDL's software renderer");
    return Software(window);
  }
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) {
    Log::Warn(std::string("No GPU renderer (") + SDL_GetError() + "); drawing with SDL's software renderer");
    return Software(window);
  }
  std::string gl = GlRenderer(r);
  if (IsEmulatedGpu(gl)) {
    Log::Info("The " + Name(r) + " renderer runs on " + gl +
              ", a GPU emulated on the CPU: drawing with SDL's software renderer instead");
    // SDL allows one renderer per window, so this one must go before the software one is created.
    SDL_DestroyRenderer(r);
    return Software(window);
  }
  Log::Info("Drawing with the " + Name(r) + " renderer" + (gl.empty() ? "" : " on " + gl));
  return r;
}

}  // namespace engine
