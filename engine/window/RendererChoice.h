#pragma once

#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Whether an OpenGL renderer string names a CPU emulation of a GPU (Mesa's llvmpipe, softpipe, swrast):
// it calls itself accelerated, yet costs several times SDL's own software renderer.
bool IsEmulatedGpu(std::string_view glRenderer);

// Whether the machine shows a GPU device (a node in `devicesDir`, /dev/dri on Linux). Where that cannot
// be told it answers true and the renderer itself is asked.
bool HasGpuDevice(const std::string& devicesDir);

// The renderer for a window. `choice` is empty for the best one that is not an emulation, "software",
// or an SDL render driver by name ("opengl", "opengles2"…), taken as asked. Each choice is logged.
SDL_Renderer* CreateRendererFor(SDL_Window* window, const std::string& choice, const std::string& gpuDevices);

}  // namespace engine
