// BRINDALIA in a browser: the page's frame callback drives the same engine, scenes and window as the
// desktop's main loop, and draws a frame only when something changed.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DiskFiles.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebPlatform.h"
#include "engine/window/SdlWindow.h"
#include "game-state/Config.h"
#include "scenes/Scenes.h"

namespace {

// pre.js mounts the browser's persistent storage here and the packed content and art there.
constexpr const char* kDataDir = "/data";
constexpr const char* kResourceDir = "/res";
constexpr const char* kStoreFile = "preferences.sqlite";
// The longest the loop goes without a frame: as on the desktop, a time-driven change that no behaviour
// announced still shows.
constexpr double kLongestIdle = 0.5;

// The least change of the device's acceleration, in g, that draws a frame.
constexpr float kFeltMotion = 0.05f;

using Clock = std::chrono::steady_clock;

struct Game {
  std::unique_ptr<engine::SdlRuntime> sdl;
  std::unique_ptr<engine::WebPlatform> platform;
  std::unique_ptr<engine::SqlitePreferenceStore> store;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::Painter> painter;
  engine::EventSystem events;
  Clock::time_point launched = Clock::now(), last = Clock::now(), nextFrame = Clock::now();
  bool drawn = false, firstShown = false;
};

Game* game = nullptr;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One tick of the page's frame callback: nothing at all unless input came, a frame is due, or the game
// asked for one.
void Tick() {
  Game& g = *game;
  auto now = Clock::now();
  SDL_PumpEvents();
  bool input = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  engine::Vec3 motion;
  bool moving = engine::WebPage::Acceleration(motion);
  // A phone reports motion all the time; only a change the game could feel is worth a frame.
  static engine::Vec3 felt{0, 0, -1};
  if (moving && (motion - felt).SquaredLength() > kFeltMotion * kFeltMotion) {
    felt = motion;
    input = true;
  }
  if (!input && now < g.nextFrame) {
    // Art asked for ahead of time is drawn while nothing else happens, one picture per tick.
    g.painter->GetRasterCache().DrawOnePrepared();
    return;
  }
  const engine::Scene* sceneBefore = g.engine->ActiveScene();
  g.window->PollEvents(*g.engine, *g.painter);
  if (moving) {
    g.engine->GetInput().hasAccelerometer = true;
    g.engine->GetInput().acceleration = motion;
  }
  double dt = Seconds(now - g.last);
  g.last = now;
  // A tab in the background gets no ticks: it must not come back to a jump of the whole time away.
  g.engine->Frame(std::min(dt, 0.1));
  if (g.drawn) g.window->Present(g.painter->Damage());
  if (g.drawn && !g.firstShown) {
    g.firstShown = true;
    engine::Log::Info("First frame shown " + std::to_string(std::lround(Seconds(Clock::now() - g.launched) * 1000)) + " ms after the start");
    EM_ASM({ if (Module.brindaliaFirstFrame) Module.brindaliaFirstFrame(); });
  }
  engine::WebPage::SyncData();
  bool sceneChanged = g.engine->ActiveScene() != sceneBefore;
  if (sceneChanged) g.painter->ForgetAll();
  double budget = 1.0 / std::max(1, g.engine->targetFrameRate);
  double idle = (g.drawn || sceneChanged) ? 0 : std::min(g.engine->IdleFor(), kLongestIdle);
  if (g.painter->AwaitingArt()) idle = std::min(idle, 0.01);
  double wait = std::max(budget, idle);
  wait = std::min(wait, std::max(0.0, g.engine->TimersDueIn()));
  if (sceneChanged) wait = 0;
  g.nextFrame = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait));
}

}  // namespace

int main() {
  game = new Game();  // lives as long as the page
  Game& g = *game;
  setenv("BRINDALIA_RESOURCES", kResourceDir, 1);
  // The browser's console shows warnings and errors; every line with "?verbose" in the address (the tests).
  if (EM_ASM_INT({ return new URLSearchParams(location.search).has("verbose") ? 1 : 0; })) engine::Log::SetVerbose(true);
  g.sdl = std::make_unique<engine::SdlRuntime>();
  Config config;
  {
    engine::DiskFiles files(kDataDir);
    config = Config::Load(files);
  }
  g.platform = std::make_unique<engine::WebPlatform>(engine::WebPlatform::Options{kDataDir, "", config.storePage});
  g.store = std::make_unique<engine::SqlitePreferenceStore>(std::string(kDataDir) + "/" + kStoreFile);
  auto seed = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
  g.engine = std::make_unique<engine::Engine>(g.platform->Get(), *g.store, seed);
  RegisterScenes(*g.engine);

  engine::SdlWindow::Options look;
  g.window = std::make_unique<engine::SdlWindow>(look);
  if (!g.window->Ok()) return 1;
  g.platform->GetImages().SetRenderer(g.window->Renderer());
  g.painter = std::make_unique<engine::Painter>(g.window->Renderer(), g.platform->GetImages());
  g.painter->SetRasterCacheDir(std::string(kDataDir) + "/cache");
  g.painter->SetKeepsPixels(g.window->IsSoftware());
  g.painter->SetTargetFormat(SDL_GetWindowPixelFormat(g.window->Window()));
  engine::WebPage::Install();
  g.events.onTextInput = [](bool on) {
    game->window->SetTextInput(on);
    engine::WebPage::ShowKeyboard(on);
  };
  g.engine->dispatchInput = [](engine::Scene& s, engine::Input& in) { game->events.Dispatch(s, in); };
  g.engine->render = [](engine::Scene& s) {
    int w = 0, h = 0;
    game->window->OutputSize(w, h);
    game->drawn = engine::RenderScene(s, *game->painter, w, h);
  };
  g.engine->Scenes().LoadNow(0);
  // The browser's frame callback; main returns and the page keeps the game.
  emscripten_set_main_loop(Tick, 0, false);
  return 0;
}
