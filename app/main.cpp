// BRINDALIA: the command line, the choice of backend and the main loop.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/window/SdlWindow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/platform/DiskFiles.h"
#include "game-state/Config.h"
#include "game-state/FirstStart.h"
#include "game-state/Keys.h"
#include "scenes/Scenes.h"

namespace {

void ApplyPreferences(engine::PreferenceStore& store, const Options& options) {
  for (const auto& [key, value] : options.preferences) {
    if (keys::KindOf(key) == keys::Kind::Int) store.SetInt(key, std::stoi(value));
    else store.SetString(key, value);
  }
}

bool SaveScreenshot(engine::Images& images, engine::Files& files, const std::string& path) {
  auto screen = images.ReadScreen(images.ScreenSize());
  auto png = screen ? images.EncodePng(*screen) : std::nullopt;
  if (!png || !files.WriteAll(path, *png)) {
    engine::Log::Error("The screenshot could not be written to " + path);
    return false;
  }
  engine::Log::Info("Screenshot written to " + path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto exit = ParseOptions(argc, argv, options)) return *exit;

  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // On a machine without a GPU the software renderer is far cheaper than an emulated one.
  if (options.software || options.headless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  engine::SdlRuntime sdl;
  {
    std::error_code ec;  // a fresh data folder: the log is its first file
    std::filesystem::create_directories(options.dataDir, ec);
  }
  engine::Log::ToFile(options.dataDir + "/brindalia.log");
  Config config;
  {
    engine::DiskFiles files(options.dataDir);
    config = Config::Load(files);
  }
  // Only the window tests set this: they post reports to a server of their own with its own certificate.
  const char* testCa = std::getenv("BRINDALIA_TEST_CA_FILE");
  engine::DesktopPlatform platform({options.dataDir, options.language, ResourceDir() + "/assets/app-icon.svg",
                                    config.storePage, config.pushEndpoint, testCa ? testCa : ""});
  engine::SqlitePreferenceStore store(options.dataDir + "/" + kStoreFile);
  // A fresh install's first values go in first, so that the command line's own are the ones kept.
  if (!options.preferences.empty()) WriteFirstStartValues(store);
  ApplyPreferences(store, options);

  auto seed = options.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  engine::Engine engine(platform.Get(), store, seed);
  platform.SetMainThreadPoster([&engine](std::function<void()> task) { engine.Post(std::move(task)); });
  // Destroyed before the engine, on every way out: an answer arriving from a worker thread during the
  // shutdown (a photo pick, speech, a form post) is dropped instead of reaching an engine that is gone.
  struct CloseDoor {
    engine::DesktopPlatform& platform;
    ~CloseDoor() { platform.SetMainThreadPoster({}); }
  } closeDoor{platform};
  RegisterScenes(engine);
  if (!engine.Scenes().Has(options.scene)) {
    std::fprintf(stderr, "brindalia: --scene %d: this version has no such scene\n", options.scene);
    return 2;
  }

  engine::SdlWindow window({"BRINDALIA", ResourceDir() + "/assets/app-icon.svg", options.fullscreen,
                            options.software || options.headless, options.headless ? 720 : 0,
                            options.headless ? 1280 : 0});
  if (!window.Ok()) return 1;
  platform.GetImages().SetRenderer(window.Renderer());
  engine::Painter painter(window.Renderer(), platform.GetImages());
  painter.SetRasterCacheDir(options.dataDir + "/cache");
  engine::EventSystem events;
  events.onTextInput = [&window](bool on) { window.SetTextInput(on); };
  engine.dispatchInput = [&events](engine::Scene& s, engine::Input& in) { events.Dispatch(s, in); };
  engine.render = [&](engine::Scene& s) {
    int w = 0, h = 0;
    window.OutputSize(w, h);
    engine::RenderScene(s, painter, w, h);
  };

  engine.Scenes().LoadNow(options.scene);

  using Clock = std::chrono::steady_clock;
  auto start = Clock::now(), last = start;
  int shots = 0;
  for (;;) {
    auto frameStart = Clock::now();
    bool open = window.PollEvents(engine, painter);
    double dt = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    // A long stall (a dragged window, a slow disk) must not make the game jump ahead.
    engine.Frame(std::min(dt, 0.1));
    bool timeUp = options.quitAfter > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= options.quitAfter;
    bool quitting = !open || engine.QuitRequested() || timeUp;
    if (quitting && !options.screenshot.empty()) SaveScreenshot(platform.GetImages(), *platform.Get().files, options.screenshot);
    if (window.TakeScreenshotRequest()) {
      std::filesystem::create_directories(options.dataDir + "/screenshots");
      SaveScreenshot(platform.GetImages(), *platform.Get().files,
                     options.dataDir + "/screenshots/shot-" + std::to_string(++shots) + ".png");
    }
    window.Present();
    // Quitting leaves the game as going to the background would: the reminder is set on the way out.
    // Without a window there is no player to remind.
    if (quitting && !options.headless) window.SetBackground(engine, true);
    if (quitting) break;
    auto budget = std::chrono::duration<double>(1.0 / std::max(1, engine.targetFrameRate));
    auto spent = Clock::now() - frameStart;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  engine.Scenes().Unload();
  // Answers still on their way find no engine to run on.
  platform.SetMainThreadPoster(nullptr);
  engine::Log::Info("Goodbye");
  return 0;
}
