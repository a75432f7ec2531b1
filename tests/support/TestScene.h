#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "engine/core/Scene.h"
#include "engine/platform/Picture.h"
#include "engine/sdl/SdlRuntime.h"
#include "tests/support/Harness.h"

// A build index the game never uses, for scenes that a test builds itself.
inline constexpr int kTestScene = 99;

// Builds a scene of the test's own and loads it into the harness, so that it runs through the real event
// system, renderer and platform like any scene of the game.
inline engine::Scene& LoadTestScene(Harness& h, std::function<void(engine::Scene&)> build) {
  h.GetEngine().Scenes().Register(kTestScene, std::move(build));
  h.Load(kTestScene);
  return h.Scene();
}

// SDL and its font and picture libraries, for tests that draw or decode without a harness.
inline void StartSdlForTests() { static engine::SdlRuntime runtime; }

// One pixel of a picture, rows from the top.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

inline Rgba PixelAt(const engine::Picture& p, int x, int y) {
  const std::uint8_t* px = p.pixels.data() + static_cast<std::size_t>(y) * p.Pitch() + static_cast<std::size_t>(x) * p.BytesPerPixel();
  return {px[0], px[1], px[2], p.format == engine::Picture::Format::RGBA32 ? px[3] : std::uint8_t{255}};
}

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
