#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the command line asked for.
struct Options {
  std::string dataDir;
  std::string cacheDir;     // drawn art: the desktop's cache folder, or the data folder's cache/ with --data-dir
  std::string language;
  int scene = 0;
  bool fullscreen = false;
  bool headless = false;
  bool software = false;
  bool verbose = false;     // every log line on stderr, not only warnings and errors
  std::string renderer;     // an SDL render driver; empty: the best real one
  std::string frameLog;     // a file for one line of timings per frame
  double quitAfter = 0;  // real seconds; 0 runs until closed
  std::string screenshot;
  std::optional<std::uint64_t> seed;
  std::vector<std::pair<std::string, std::string>> preferences;  // --set KEY=VALUE, in order
};

// The saved game's file in the data folder.
inline constexpr const char* kStoreFile = "preferences.sqlite";

// Parses the command line. On --help it prints the help and returns exit code 0; on a bad option or
// value it prints one line and returns 2; otherwise it returns nullopt and fills `out`.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

// $XDG_DATA_HOME/brindalia, or ~/.local/share/brindalia.
std::string DefaultDataDir();
// $XDG_CACHE_HOME/brindalia, or ~/.cache/brindalia: backups skip it, and deleting it costs a slower start.
std::string DefaultCacheDir();
