// BRINDALIA: the command line, the choice of backend and the main loop.
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/Options.h"
#include "engine/core/Numbers.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacing.h"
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
    // Checked when the options were read: a whole number of 32 bits.
    if (keys::KindOf(key) == keys::Kind::Int) store.SetInt(key, engine::WholeNumber(value).value_or(0));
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

// One line per frame for the benchmarks: when it started, the work until its pixels were shown, and
// whether anything was drawn, in microseconds since the program started.
class FrameLog {
 public:
  explicit FrameLog(const std::string& path) {
    if (!path.empty()) file_ = std::fopen(path.c_str(), "w");
  }
  ~FrameLog() {
    if (file_) std::fclose(file_);
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;
  void Add(double start, double work, bool drawn, std::uint64_t pixels) {
    if (file_) std::fprintf(file_, "%.0f %.0f %d %llu\n", start * 1e6, work * 1e6, drawn ? 1 : 0, static_cast<unsigned long long>(pixels));
  }

 private:
  std::FILE* file_ = nullptr;
};

// Sleeping longer than this between frames gains nothing and would hide a time-driven change that no
// behaviour announced.
constexpr double kLongestSleep = 0.5;

}  // namespace

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const auto launched = Clock::now();
  auto since = [&launched](Clock::time_point t) { return std::chrono::duration<double>(t - launched).count(); };
  Options options;
  if (auto exit = ParseOptions(argc, argv, options)) return *exit;
  // Pictures (rasters, textures, the surfaces SDL draws through) come from the heap, not from a mapping
  // made and unmade, page by page, at every frame; the heap is given back when a scene is left.
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);

  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // On a machine without a GPU the software renderer is far cheaper than an emulated one.
  if (options.software || options.headless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  engine::SdlRuntime sdl;
  {
    std::error_code ec;  // a fresh data folder: the log is its first file
    std::filesystem::create_directories(options.dataDir, ec);
  }
  if (options.verbose) engine::Log::SetVerbose(true);
  engine::Log::ToFile(options.dataDir + "/brindalia.log");
  // A window on no display would wait for a player who never sees it.
  if (!options.headless && !engine::SdlWindow::ReachesDisplay()) {
    engine::Log::Error("No display to open the window on (DISPLAY and WAYLAND_DISPLAY reach none); --headless plays without one");
    return 1;
  }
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
  // A task posted from another thread wakes the loop out of its sleep: one wake on its way at a time, so
  // that a flood of answers is not also a flood of events.
  Uint32 wakeEvent = SDL_RegisterEvents(1);
  static std::atomic<bool> wakeQueued{false};
  engine.onPosted = [wakeEvent] {
    if (wakeQueued.exchange(true)) return;
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
  };
  RegisterScenes(engine);
  if (!engine.Scenes().Has(options.scene)) {
    std::fprintf(stderr, "brindalia: --scene %d: this version has no such scene\n", options.scene);
    return 2;
  }

  engine::SdlWindow::Options look;
  look.iconPath = ResourceDir() + "/assets/app-icon.svg";
  look.fullscreen = options.fullscreen;
  look.software = options.software || options.headless;
  look.renderer = options.renderer;
  look.width = options.headless ? 720 : 0;
  look.height = options.headless ? 1280 : 0;
  engine::SdlWindow window(look);
  if (!window.Ok()) return 1;
  if (platform.Get().device) platform.Get().device->SetMotionSensor(window.HasAccelerometer());
  platform.GetImages().SetRenderer(window.Renderer());
  engine::Painter painter(window.Renderer(), platform.GetImages());
  painter.SetRasterCacheDir(options.cacheDir);
  // Earlier versions kept the drawn art in the data folder, which backups copy.
  if (options.cacheDir != options.dataDir + "/cache") engine::RasterCache::RemoveKept(options.dataDir + "/cache");
  painter.SetKeepsPixels(window.IsSoftware());
  painter.SetTargetFormat(SDL_GetWindowPixelFormat(window.Window()));
  engine::EventSystem events;
  events.onTextInput = [&window](bool on) { window.SetTextInput(on); };
  engine.dispatchInput = [&events](engine::Scene& s, engine::Input& in) { events.Dispatch(s, in); };
  bool drawn = false;
  engine.render = [&](engine::Scene& s) {
    int w = 0, h = 0;
    window.OutputSize(w, h);
    drawn = engine::RenderScene(s, painter, w, h);
  };

  engine.Scenes().LoadNow(options.scene);

  auto start = Clock::now(), last = start;
  int shots = 0;
  bool firstShown = false, screenComplete = false;
  FrameLog frameLog(options.frameLog);
  double plannedSleep = 0;
  for (;;) {
    auto frameStart = Clock::now();
    const std::uint64_t sceneBefore = engine.ActiveScene() ? engine.ActiveScene()->Serial() : 0;
    bool open = window.PollEvents(engine, painter);
    wakeQueued = false;  // the frame runs what was posted before it
    double dt = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    // A long stall (a dragged window, a slow disk) must not make the game jump ahead; a sleep the loop
    // chose is time that really passed.
    engine.Frame(std::min(dt, std::max(0.1, plannedSleep + 0.1)));
    bool timeUp = options.quitAfter > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= options.quitAfter;
    bool quitting = !open || engine.QuitRequested() || timeUp;
    if (quitting && !options.screenshot.empty()) SaveScreenshot(platform.GetImages(), *platform.Get().files, options.screenshot);
    if (window.TakeScreenshotRequest()) {
      std::filesystem::create_directories(options.dataDir + "/screenshots");
      SaveScreenshot(platform.GetImages(), *platform.Get().files,
                     options.dataDir + "/screenshots/shot-" + std::to_string(++shots) + ".png");
    }
    std::uint64_t pixels = 0;
    if (drawn) {
      for (const auto& r : painter.Damage()) pixels += static_cast<std::uint64_t>(r.w) * r.h;
      window.Present(painter.Damage());
    }
    auto shown = Clock::now();
    frameLog.Add(since(frameStart), std::chrono::duration<double>(shown - frameStart).count(), drawn, pixels);
    if (drawn && !firstShown) {
      firstShown = true;
      engine::Log::Info("First frame shown " + std::to_string(std::lround(since(shown) * 1000)) + " ms after the start");
      window.ShowIcon();
    }
    // The first screen is complete once a frame went without waiting for art still being drawn.
    if (drawn && !screenComplete && !painter.AwaitingArt()) {
      screenComplete = true;
      engine::Log::Info("Screen complete " + std::to_string(std::lround(since(shown) * 1000)) + " ms after the start");
    }
    // Quitting leaves the game as going to the background would: the reminder is set on the way out.
    // Without a window there is no player to remind.
    if (quitting && !options.headless) window.SetBackground(engine, true);
    if (quitting) break;
    bool sceneChanged = engine.ActiveScene() && engine.ActiveScene()->Serial() != sceneBefore;
    // The painter dropped what the scene that was left showed (RenderScene): the heap goes back to the system.
    if (sceneChanged) malloc_trim(0);
    // Wait for the next frame: at the frame rate while something moves, else until the next input,
    // delayed call, routine or ask for a frame.
    double budget = 1.0 / std::max(1, engine.targetFrameRate);
    double spent = std::chrono::duration<double>(shown - frameStart).count();
    // After a frame that drew, the next runs at once (what changed may set off more), unless the frame only
    // let time pass and what moved said when it moves next: an ambient step needs no frame after it.
    double asked = engine.IdleFor();
    bool toldWhen = engine.QuietFrame() && asked < std::numeric_limits<double>::infinity();
    double idle = drawn && !toldWhen ? 0 : std::min(asked, kLongestSleep);
    // A new scene shows its first frame at once.
    if (sceneChanged) continue;
    if (painter.AwaitingArt()) idle = std::min(idle, 0.01);
    double dueIn = engine.TimersDueIn();
    if (options.quitAfter > 0) dueIn = std::min(dueIn, options.quitAfter - since(shown) + since(start) + spent);
    engine::FrameWait wait = engine::PlanFrameWait(budget, spent, idle, dueIn);
    plannedSleep = wait.capped + wait.untilInput;
    if (wait.capped > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait.capped));
    if (wait.untilInput <= 0) continue;
    if (options.headless) std::this_thread::sleep_for(std::chrono::duration<double>(wait.untilInput));
    // Rounded up: a wake a fraction of a millisecond early finds its step not yet due, and the step then
    // waits a whole frame more.
    else SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(wait.untilInput * 1000))));
  }
  engine.Scenes().Unload();
  // Answers still on their way find no engine to run on.
  platform.SetMainThreadPoster(nullptr);
  engine::Log::Info("Peak memory of textures " + std::to_string(painter.GetStats().peakTextureBytes >> 10) +
                    " KiB, of sound clips " + std::to_string(platform.GetAudioPeakBytes() >> 10) + " KiB");
  const auto& drawing = painter.GetStats();
  engine::Log::Info("Drawn " + std::to_string(drawing.framesDrawn) + " frames (" + std::to_string(drawing.framesUnchanged) +
                    " unchanged): " + std::to_string(drawing.drawCalls) + " calls, " + std::to_string(drawing.scaledCopies) +
                    " of them scaled copies and " + std::to_string(drawing.tintedCopies) + " tinted, " + std::to_string(drawing.pixelsDrawn >> 20) + " Mpx");
  engine::Log::Info("Goodbye");
  return 0;
}
