// The preference store against the disk and memory beneath it: a committed write against one raw 4 KB
// write with fsync on the same disk, a read against a plain std::map.
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

// The three write benchmarks share this fixed count, so their figures rest on equally many
// samples; the read benchmarks leave the count to the library.
constexpr int kWrites = 1000;

// Each pass puts its own pair of clock readings round one SetInt and adds the difference to
// samples, which are reported once the loop has ended.
void BM_StoreWriteInt(benchmark::State& state) {
  engine::Log::SetConsole(false);
  BenchDir dir;
  engine::SqlitePreferenceStore store(dir.File("preferences.sqlite"));
  Samples samples;
  std::int32_t n = 0;
  for (auto _ : state) {
    auto t0 = Samples::Clock::now();
    // The value grows on every pass (1, 2, 3...), so no write repeats the value already stored.
    store.SetInt("Rounds", ++n);
    samples.Add(Samples::Clock::now() - t0);
  }
  samples.Report(state);
}
// Wall-clock time, because a write that waits for the disk uses little CPU time and would look far
// too cheap by that measure.
BENCHMARK(BM_StoreWriteInt)->Iterations(kWrites)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_StoreWriteString(benchmark::State& state) {
  engine::Log::SetConsole(false);
  BenchDir dir;
  engine::SqlitePreferenceStore store(dir.File("preferences.sqlite"));
  Samples samples;
  int n = 0;
  for (auto _ : state) {
    // Built before t0 is read, so the cost of making the string stays out of the samples.
    std::string name = "María José " + std::to_string(++n);
    auto t0 = Samples::Clock::now();
    store.SetString("NombreJugador3", name);
    samples.Add(Samples::Clock::now() - t0);
  }
  samples.Report(state);
}
BENCHMARK(BM_StoreWriteString)->Iterations(kWrites)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The baseline: the least a durable write can cost on this disk.
void BM_RawWrite4KAndFsync(benchmark::State& state) {
  BenchDir dir;
  // The file starts empty: the first pass extends it to 4096 bytes and later passes overwrite
  // those same bytes.
  int fd = ::open(dir.File("raw.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    state.SkipWithError("cannot open a file in the bench folder");
    return;
  }
  std::string block(4096, 'x');
  Samples samples;
  for (auto _ : state) {
    auto t0 = Samples::Clock::now();
    // A short write counts as a failure too, and fsync runs only after a full write.
    if (::pwrite(fd, block.data(), block.size(), 0) != static_cast<ssize_t>(block.size()) || ::fsync(fd) != 0)
      state.SkipWithError("write or fsync failed");
    samples.Add(Samples::Clock::now() - t0);
  }
  ::close(fd);
  samples.Report(state);
}
BENCHMARK(BM_RawWrite4KAndFsync)->Iterations(kWrites)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Reads: the store keeps every value in memory, so a read should cost what a map lookup costs.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 64; ++i) keys.push_back("NombreJugador" + std::to_string(i));
  return keys;
}

void BM_StoreReadInt(benchmark::State& state) {
  engine::Log::SetConsole(false);
  BenchDir dir;
  engine::SqlitePreferenceStore store(dir.File("preferences.sqlite"));
  auto keys = Keys();
  // Filled before the timed loop, so these 64 committed writes do not count as reading time.
  for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<std::int32_t>(i));
  std::size_t i = 0;
  // The index wraps round the keys, so after key 63 comes key 0 again; DoNotOptimize keeps the
  // compiler from dropping a read whose result is unused.
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % keys.size()]));
}
BENCHMARK(BM_StoreReadInt);

void BM_MapReadInt(benchmark::State& state) {
  auto keys = Keys();
  // std::less<> lets find take a string_view directly, without building a std::string for each
  // lookup.
  std::map<std::string, std::int32_t, std::less<>> map;
  for (std::size_t i = 0; i < keys.size(); ++i) map[keys[i]] = static_cast<std::int32_t>(i);
  std::size_t i = 0;
  for (auto _ : state) {
    auto it = map.find(std::string_view(keys[i++ % keys.size()]));
    benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
  }
}
BENCHMARK(BM_MapReadInt);

void BM_StoreReadString(benchmark::State& state) {
  engine::Log::SetConsole(false);
  BenchDir dir;
  engine::SqlitePreferenceStore store(dir.File("preferences.sqlite"));
  auto keys = Keys();
  for (auto& k : keys) store.SetString(k, "Jugador de " + k);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.GetString(keys[i++ % keys.size()]));
}
BENCHMARK(BM_StoreReadString);

void BM_MapReadString(benchmark::State& state) {
  auto keys = Keys();
  std::map<std::string, std::string, std::less<>> map;
  for (auto& k : keys) map[k] = "Jugador de " + k;
  std::size_t i = 0;
  for (auto _ : state) {
    auto it = map.find(std::string_view(keys[i++ % keys.size()]));
    // Both arms of the choice yield a std::string by value, so the time includes copying the text
    // found, not just the lookup.
    benchmark::DoNotOptimize(it == map.end() ? std::string() : it->second);
  }
}
BENCHMARK(BM_MapReadString);

}  // namespace
