// What one frame of the engine costs with a scene full of idle behaviours and waiting delayed calls,
// beside a frame of an empty scene.
#include <filesystem>
#include <memory>

#include "bench/BenchSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace {

struct Idle : engine::Behaviour {
  void Update() override {}
};

// args: behaviours, pending delayed calls
void BM_Frame(benchmark::State& state) {
  const int behaviours = static_cast<int>(state.range(0)), calls = static_cast<int>(state.range(1));
  BenchDir dir;
  engine::HeadlessPlatform platform(dir.Path().string());
  engine::MemoryPreferenceStore prefs;
  engine::Engine engine(platform.Get(), prefs, 1);
  engine.Scenes().Register(0, [&](engine::Scene& s) {
    Idle* first = nullptr;
    for (int i = 0; i < behaviours; ++i) {
      Idle& b = s.Root().AddChild("Idle " + std::to_string(i)).Add<Idle>();
      if (!first) first = &b;
    }
    engine::Behaviour& owner = first ? static_cast<engine::Behaviour&>(*first) : s.Root().AddChild("Owner").Add<Idle>();
    // Due long after the benchmark ends: they wait in the queue every frame.
    for (int i = 0; i < calls; ++i) owner.Invoke([] {}, 1e6 + i);
  });
  engine.Scenes().LoadNow(0);
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame)
    ->ArgNames({"behaviours", "calls"})
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({0, 1000})
    ->Args({1000, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
