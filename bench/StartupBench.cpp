// The real program as a child process, beside a bare SDL window opened the same way:
//  - start-up: from launch to the first interactive frame of the menu (the program quits right after it);
//  - idle: the CPU time the menu burns per second of wall time at its frame cap, start-up taken out.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "bench/BenchSupport.h"

extern char** environ;

namespace {

struct Run {
  double wallSeconds = 0;
  double cpuSeconds = 0;  // user + system of the child
  bool ok = false;
};

Run Launch(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Run run;
  auto t0 = Samples::Clock::now();
  // The child's own log would drown the figures.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.wallSeconds = std::chrono::duration<double>(Samples::Clock::now() - t0).count();
  auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  run.cpuSeconds = secs(usage.ru_utime) + secs(usage.ru_stime);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The game started on the menu, headless, quitting after `seconds` (its first frame when tiny).
std::vector<std::string> Game(const BenchDir& data, double seconds) {
  return {BRINDALIA_APP, "--headless", "--scene", "1", "--quit-after", std::to_string(seconds), "--data-dir",
          data.Path().string()};
}
std::vector<std::string> Bare(double seconds) {
  if (seconds <= 0) return {BRINDALIA_BARE_SDL};
  return {BRINDALIA_BARE_SDL, std::to_string(seconds)};
}

void Quiet() {
  // No sound device is needed to measure this, and none may exist.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void StartUp(benchmark::State& state, bool game) {
  Quiet();
  BenchDir data;
  if (game) Launch(Game(data, 0.001));  // the first start creates the store; every later one opens it
  Samples samples;
  for (auto _ : state) {
    Run r = game ? Launch(Game(data, 0.001)) : Launch(Bare(0));
    if (!r.ok) {
      state.SkipWithError("the child process failed");
      return;
    }
    state.SetIterationTime(r.wallSeconds);
    samples.Add(std::chrono::duration_cast<Samples::Clock::duration>(std::chrono::duration<double>(r.wallSeconds)));
  }
  samples.Report(state);
}

void BM_StartUpToFirstMenuFrame(benchmark::State& state) { StartUp(state, true); }
void BM_BareSdlWindowOneFrame(benchmark::State& state) { StartUp(state, false); }
BENCHMARK(BM_StartUpToFirstMenuFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlWindowOneFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Idle CPU: a long run less a run that ends at the first frame, so that start-up does not count.
void IdleCpu(benchmark::State& state, bool game) {
  Quiet();
  const double seconds = static_cast<double>(state.range(0));
  BenchDir data;
  if (game) Launch(Game(data, 0.001));
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    Run shortRun = game ? Launch(Game(data, 0.001)) : Launch(Bare(0));
    Run longRun = game ? Launch(Game(data, seconds)) : Launch(Bare(seconds));
    if (!shortRun.ok || !longRun.ok) {
      state.SkipWithError("the child process failed");
      return;
    }
    cpu += longRun.cpuSeconds - shortRun.cpuSeconds;
    wall += longRun.wallSeconds - shortRun.wallSeconds;
    state.SetIterationTime(longRun.wallSeconds);
  }
  state.counters["cpu_percent"] = wall > 0 ? 100 * cpu / wall : 0;
}

void BM_MenuIdleCpu(benchmark::State& state) { IdleCpu(state, true); }
void BM_BareSdlLoopIdleCpu(benchmark::State& state) { IdleCpu(state, false); }
BENCHMARK(BM_MenuIdleCpu)->Arg(3)->ArgName("seconds")->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_BareSdlLoopIdleCpu)->Arg(3)->ArgName("seconds")->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
