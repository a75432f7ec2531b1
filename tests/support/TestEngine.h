/*
 * A test registers scene builders, loads one by its index and then steps frames of a fixed length,
 * 1/60 s by default.
 */
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "tests/support/TempDir.h"

// A bare engine on the headless platform with an in-memory store, for engine-level tests.
struct TestEngine {
  // Declared first because the platform takes its path; the engine comes last, since it uses
  // platform and prefs.
  TempDir dir;
  engine::HeadlessPlatform platform{dir.Path().string()};
  engine::MemoryPreferenceStore prefs;
  engine::Engine engine{platform.Get(), prefs, 1234};

  void Register(int index, std::function<void(engine::Scene&)> builder) {
    engine.Scenes().Register(index, std::move(builder));
  }
  engine::Scene& Load(int index) {
    engine.Scenes().LoadNow(index);
    return *engine.ActiveScene();
  }
  void Frames(int n, double realSeconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.Frame(realSeconds);
  }
};
