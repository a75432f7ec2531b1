/*
 * Checks how a renderer is chosen for a window, in two parts. The first feeds renderer strings to
 * the function that recognises an emulated GPU. The second opens a hidden window on the offscreen
 * driver, has a renderer created from the asked-for choice and a device folder, and compares the
 * name SDL reports and the log line with the expected ones.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/window/RendererChoice.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

struct GpuName {
  const char* glRenderer;
  bool emulated;
};

class EmulatedGpu : public ::testing::TestWithParam<GpuName> {};

TEST_P(EmulatedGpu, IsToldByItsRendererString) {
  EXPECT_EQ(engine::IsEmulatedGpu(GetParam().glRenderer), GetParam().emulated) << GetParam().glRenderer;
}

// The last string mentions LLVM and still belongs to a real GPU, so a match on "LLVM" alone would
// be wrong.
INSTANTIATE_TEST_SUITE_P(Strings, EmulatedGpu,
                         ::testing::Values(
                             // GL_RENDERER                                   emulated
                             GpuName{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                             GpuName{"softpipe", true},
                             GpuName{"Mesa X11 swrast", true},
                             GpuName{"Software Rasterizer", true},
                             GpuName{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                             GpuName{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
                             GpuName{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false}));

// A real window on SDL's offscreen driver, whose OpenGL is Mesa's llvmpipe on a machine without a GPU.
struct RendererCase {
  const char* name;
  std::string choice;  // --renderer
  bool gpuNode;        // whether the device folder shows a GPU
  const char* renderer;
  const char* logged;
};

class RendererChoice : public ::testing::TestWithParam<RendererCase> {
 protected:
  void SetUp() override {
    // Mesa's software driver keeps a few allocations for good; kept loaded, the leak check can still
    // name it (and the suppressions skip it) after SDL lets go of OpenGL.
    for (const char* lib : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0"})
      dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    StartSdlForTests();
    // The hint has to come before the video subsystem starts, because SDL picks its driver at that
    // moment.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("renderer choice", 0, 0, 360, 640, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when an assertion in SetUp failed, so there may be no window.
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL hints belong to the whole process and outlast the video subsystem, so a value left by
    // one case would reach the next.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "");
  }
  SDL_Window* window_ = nullptr;
};

TEST_P(RendererChoice, AnEmulatedGpuGivesWayToTheSoftwareRendererUnlessAskedFor) {
  const RendererCase& c = GetParam();
  TempDir devices;
  // The temporary stream closes at the end of this statement, so the empty file is in place before
  // the folder is looked at.
  if (c.gpuNode) std::ofstream(devices.Path() / "renderD128") << "";
  // Lines from an earlier case could otherwise satisfy the log check below.
  engine::Log::Clear();
  SDL_Renderer* r = engine::CreateRendererFor(window_, c.choice, devices.Path().string());
  ASSERT_NE(r, nullptr) << SDL_GetError();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  EXPECT_STREQ(info.name, c.renderer);
  EXPECT_TRUE(engine::Log::Contains(c.logged)) << (engine::Log::Lines().empty() ? "" : engine::Log::Lines().back());
  // The renderer goes before its window, which TearDown destroys.
  SDL_DestroyRenderer(r);
}

// The last case has no GPU node and still gets OpenGL: an explicit choice outranks what the device
// folder shows.
INSTANTIATE_TEST_SUITE_P(
    Offscreen, RendererChoice,
    ::testing::Values(
        // name          --renderer    GPU node  renderer     logged
        RendererCase{"Emulated", "", true, "software", "a GPU emulated on the CPU"},
        RendererCase{"NoGpu", "", false, "software", "No GPU on this machine"},
        RendererCase{"Software", "software", true, "software", "software renderer, as asked"},
        RendererCase{"AskedForOpenGl", "opengl", false, "opengl", "renderer, as asked"}),
    [](const auto& info) { return std::string(info.param.name); });
