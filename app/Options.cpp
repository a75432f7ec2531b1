/*
 * Turns argv into a filled Options, or into an exit code that main returns at once. CLI11 does the
 * first pass. ParseOptions then checks what CLI11 was left to take as plain text: the --set items,
 * the seed and the length of the data folder's path. The two Check functions answer with an empty
 * string when all is well and with the message to print otherwise. The folders are settled last,
 * and their order matters, because an empty dataDir is the sign that --data-dir was not given.
 */
#include "app/Options.h"

#include <SDL.h>

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/core/Numbers.h"
#include "BrindaliaVersion.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game-state/Keys.h"

namespace {

// The same parse that main uses when it stores the value, so what passes here never ends up as
// main's fallback of 0.
bool IsInt32(const std::string& v) { return engine::WholeNumber(v).has_value(); }

// "--set KEY=VALUE": a key the game knows, and for an integer key a 32-bit integer.
std::string CheckPreference(const std::string& item) {
  // Split at the first '=', so a value may hold more of them: "a=b=c" is key "a" with value "b=c".
  // "=3" is refused for its empty key.
  auto eq = item.find('=');
  if (eq == std::string::npos || eq == 0) return "--set takes KEY=VALUE, not \"" + item + "\"";
  std::string key = item.substr(0, eq), value = item.substr(eq + 1);
  if (!keys::IsKnown(key)) return "--set: the game has no preference named \"" + key + "\"";
  if (keys::KindOf(key) == keys::Kind::Int && !IsInt32(value))
    return "--set: " + key + " takes a whole number, not \"" + value + "\"";
  return {};
}

// "--seed N": a whole number of 0 to 2^64 - 1, in decimal; nothing else is taken for one.
std::optional<std::uint64_t> Seed(const std::string& v) {
  std::uint64_t n = 0;
  // from_chars skips no spaces and takes no sign for an unsigned number, so " 7", "+7" and "-7"
  // fail. "12x" stops at the x, short of the end, and 18446744073709551616 is reported as out of
  // range.
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return n;
}

// The store lives in the data folder; SQLite cannot open it under too long a path.
std::string CheckDataDir(const std::string& dir) {
  std::error_code ec;
  // Measured as an absolute path, so a short relative folder can still be too long under a deep
  // working folder.
  std::string store = std::filesystem::absolute(dir + "/" + kStoreFile, ec).string();
  if (store.size() <= engine::SqlitePreferenceStore::kLongestPath) return {};
  // Reports the folder's share alone: the 18 bytes of the file name and 1 for the slash come off
  // both numbers.
  return "--data-dir: the folder's path is too long for the saved game (" + std::to_string(store.size() - std::strlen(kStoreFile) - 1) +
         " bytes; at most " + std::to_string(engine::SqlitePreferenceStore::kLongestPath - std::strlen(kStoreFile) - 1) + ")";
}

}  // namespace

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brindalia";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brindalia";
  return "./brindalia-data";
}

std::string DefaultCacheDir() {
  // An empty or relative value is passed over for HOME, as its first character must be '/'.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/brindalia";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/brindalia";
  return DefaultDataDir() + "/cache";
}

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
  CLI::App app{"BRINDALIA, the truth-or-dare party game: spin the bottle, take a truth or a dare.", "brindalia"};
  std::vector<std::string> sets;
  app.set_version_flag("--version", std::string("brindalia ") + kBrindaliaVersion, "Print the version and exit");
  // Kept as text so that Seed, not CLI11's own number conversion, decides what is accepted.
  std::string seed;
  // default_str changes just the help text. Without the option out.dataDir stays empty, which the
  // choice of the cache folder below depends on.
  app.add_option("--data-dir", out.dataDir, "Folder for the saved game, photos, screenshots and, when given, the cache of drawn art")
      ->default_str(DefaultDataDir());
  app.add_option("--lang", out.language, "Language code to play in: es, en, pt, fr, it, id, ru or de (any other plays the English content)");
  app.add_option("--scene", out.scene, "Start in this scene: 0 intro, 1 menu, 2 bottle game, 3 couples round")
      ->check(CLI::Range(0, 3));
  app.add_flag("--fullscreen", out.fullscreen, "Fill the screen");
  app.add_flag("--headless", out.headless, "No window: draw offscreen, take no input");
  app.add_flag("--software", out.software, "Draw with the software renderer instead of the GPU");
  std::vector<std::string> drivers;
  // --renderer accepts just the names this SDL was built with. The list can be read before SDL is
  // initialised, which main does after parsing.
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name) drivers.emplace_back(info.name);
  }
  app.add_option("--renderer", out.renderer, "Draw with this SDL renderer, even an emulated GPU")->check(CLI::IsMember(drivers));
  app.add_option("--frame-log", out.frameLog, "Write the timings of every frame to this file (for benchmarks)");
  app.add_option("--quit-after", out.quitAfter, "Quit cleanly after this many real seconds")
      ->check(CLI::Validator(
          [](std::string& v) -> std::string {
            double d = 0;
            // "1.5s" fails for its unread tail and "-2" for its sign. from_chars also reads "inf",
            // hence the test for a finite number.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
            bool ok = ec == std::errc() && end == v.data() + v.size() && d > 0 && std::isfinite(d);
            return ok ? "" : "takes a number of seconds above 0, not \"" + v + "\"";
          },
          "SECONDS"));
  app.add_flag("--verbose", out.verbose, "Show every log line on stderr, not only warnings and errors");
  app.add_option("--screenshot", out.screenshot, "On quitting, write the last frame to this PNG file");
  auto* seedOpt = app.add_option("--seed", seed, "Seed for the random draws, for a repeatable game");
  app.add_option("--set", sets, "Write a preference before the first scene starts (repeatable), e.g. --set Modo=3")
      ->type_name("KEY=VALUE");
  // Help and version arrive as exceptions derived from ParseError, so their handlers must stand
  // before the general one or both would end as errors with code 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "brindalia: " << e.what() << " (see brindalia --help)\n";
    return 2;
  }
  // Checked and added one by one, in the order given, which is also the order main writes them in.
  for (const auto& item : sets) {
    if (std::string problem = CheckPreference(item); !problem.empty()) {
      std::cerr << "brindalia: " << problem << "\n";
      return 2;
    }
    auto eq = item.find('=');
    out.preferences.emplace_back(item.substr(0, eq), item.substr(eq + 1));
  }
  // True when the option was given. Without it out.seed stays empty and main takes a seed from the
  // clock.
  if (*seedOpt) {
    out.seed = Seed(seed);
    if (!out.seed) {
      std::cerr << "brindalia: --seed takes a whole number from 0 to 18446744073709551615, not \"" << seed << "\"\n";
      return 2;
    }
  }
  // A data folder given by hand holds everything the game writes, its cache too.
  out.cacheDir = out.dataDir.empty() ? DefaultCacheDir() : out.dataDir + "/cache";
  if (out.dataDir.empty()) out.dataDir = DefaultDataDir();
  // The default folder is checked as well, since a long HOME can pass the limit too.
  if (std::string problem = CheckDataDir(out.dataDir); !problem.empty()) {
    std::cerr << "brindalia: " << problem << "\n";
    return 2;
  }
  return std::nullopt;
}
