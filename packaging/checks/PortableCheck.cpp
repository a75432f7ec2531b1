// The game without the desktop: the engine and every game module on the headless platform alone, the
// way a phone build links them with its own platform in place of engine/desktop. That it links at all
// is the proof that the game needs nothing of the desktop; running it checks that each scene starts:
// the intro hands over to the menu, and the bottle game builds its table.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/OffscreenCanvas.h"
#include "game-state/SceneIndex.h"
#include "scenes/Scenes.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "portable check: %s\n", why.c_str());
  return 1;
}

void RunFor(engine::Engine& engine, double realSeconds) {
  for (double t = 0; t < realSeconds; t += 1.0 / 60) engine.Frame(1.0 / 60);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path data = fs::temp_directory_path() / "brindalia-portable-check";
  fs::remove_all(data);
  fs::create_directories(data);

  engine::SdlRuntime sdl;
  engine::SdlImages images;
  engine::HeadlessPlatform platform(data.string());
  platform.SetImages(&images);
  engine::MemoryPreferenceStore prefs;
  engine::Engine engine(platform.Get(), prefs, 1);
  engine::OffscreenCanvas canvas(images);
  images.SetRenderer(canvas.Renderer());
  engine::EventSystem events;
  engine.dispatchInput = [&events](engine::Scene& s, engine::Input& in) { events.Dispatch(s, in); };
  engine.render = [&canvas](engine::Scene& s) { canvas.Render(s); };
  RegisterScenes(engine);

  engine.Scenes().LoadNow(scene::Intro);
  RunFor(engine, 5);
  engine::Scene* s = engine.ActiveScene();
  if (!s || s->BuildIndex() != scene::Menu) return Fail("the intro did not hand over to the menu");
  if (!s->Find("Boton Jugar")) return Fail("the menu has no play control");
  if (argc > 1 && !canvas.SavePng(argv[1])) return Fail(std::string("the menu could not be written to ") + argv[1]);

  engine.Scenes().LoadNow(scene::Game);
  RunFor(engine, 1);
  s = engine.ActiveScene();
  if (!s || s->BuildIndex() != scene::Game || !s->Find("Botella Principal 2")) return Fail("the bottle game did not start");
  engine.Scenes().Unload();
  fs::remove_all(data);
  std::puts("portable check: the game ran on the headless platform alone (intro, menu, bottle game)");
  return 0;
}
