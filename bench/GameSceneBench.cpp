// The bottle scene: its start with 12 players and their photos, beside reading and decoding those 12 photo
// files alone; and one frame while the bottle spins among 15 seats, drawn in software (only what changed),
// beside a bare SDL frame of 30 textured quads drawn on a surface of the same size.
#include <SDL.h>

#include "bench/BenchSupport.h"
#include "bottle/ObjGiro.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/window/OffscreenCanvas.h"
#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlRuntime.h"
#include "game-state/Keys.h"
#include "game-state/PlayerPhoto.h"
#include "scenes/Scenes.h"

namespace {

engine::SdlRuntime& Runtime() {
  static engine::SdlRuntime runtime;
  return runtime;
}

// The game on the headless backend, with a roster of n players and, when asked, a photo for each.
struct Table {
  BenchDir dir;
  engine::SdlImages images;
  engine::HeadlessPlatform platform{dir.Path().string()};
  engine::MemoryPreferenceStore prefs;
  engine::Engine engine{platform.Get(), prefs, 1};
  std::unique_ptr<engine::OffscreenCanvas> canvas;
  std::vector<std::string> photos;

  Table(int players, bool withPhotos) {
    Runtime();
    platform.SetImages(&images);
    canvas = std::make_unique<engine::OffscreenCanvas>(images);
    images.SetRenderer(canvas->Renderer());
    RegisterScenes(engine);
    prefs.SetInt(keys::conName, 1);
    prefs.SetInt(keys::Rondasf, 50);
    prefs.SetInt(keys::playerb, players);
    prefs.SetInt(keys::playercount, players);
    for (int i = 1; i <= players; ++i) {
      std::string name = "Player " + std::to_string(i);
      prefs.SetString("j" + std::to_string(i), name);
      if (withPhotos) photos.push_back(SavePhoto(name, i));
    }
  }

  // A photo as the roster saves it: JPEG data of the on-screen frame's size.
  std::string SavePhoto(const std::string& name, int seed) {
    engine::Picture pic;
    pic.width = pic.height = 256;
    pic.format = engine::Picture::Format::RGB24;
    pic.pixels.resize(256 * 256 * 3);
    for (std::size_t i = 0; i < pic.pixels.size(); ++i) pic.pixels[i] = static_cast<std::uint8_t>(i * seed + i / 768);
    std::string path = PhotoPath(dir.Path().string(), name);
    platform.Get().files->WriteAll(path, *images.EncodeJpeg(pic, 75));
    return path;
  }
};

void BM_GameSceneStartWith12Photos(benchmark::State& state) {
  Table table(12, true);
  for (auto _ : state) table.engine.Scenes().LoadNow(scene::Game);
}
BENCHMARK(BM_GameSceneStartWith12Photos)->Unit(benchmark::kMillisecond);

void BM_Read12PhotosBaseline(benchmark::State& state) {
  Table table(12, true);
  for (auto _ : state)
    for (const auto& path : table.photos) {
      auto bytes = table.platform.Get().files->ReadAll(path);
      benchmark::DoNotOptimize(table.images.Decode(*bytes, 4096));
    }
}
BENCHMARK(BM_Read12PhotosBaseline)->Unit(benchmark::kMillisecond);

void BM_SpinFrameWith15Seats(benchmark::State& state) {
  Table table(15, false);
  table.engine.render = [&table](engine::Scene& s) { table.canvas->Render(s); };
  table.engine.Scenes().LoadNow(scene::Game);
  table.engine.Frame(1.0 / 60);
  auto* bottle = table.engine.ActiveScene()->Find("Botella Principal 2")->Get<ObjGiro>();
  for (int warm = 0; warm < 10; ++warm) table.engine.Frame(1.0 / 30);
  auto before = table.canvas->GetPainter().GetStats();
  for (auto _ : state) {
    if (!bottle->Ongiro) bottle->Reinten();
    table.engine.Frame(1.0 / 30);
  }
  auto after = table.canvas->GetPainter().GetStats();
  double frames = static_cast<double>(state.iterations());
  state.counters["uploads_per_frame"] = static_cast<double>(after.textureUploads - before.textureUploads) / frames;
  state.counters["texts_per_frame"] = static_cast<double>(after.textRenders - before.textRenders) / frames;
}
BENCHMARK(BM_SpinFrameWith15Seats)->Unit(benchmark::kMillisecond);

// What a frame of the menu costs SDL at the least: 30 blended textured quads, about 1.66 Mpx.
void BM_BareSdlFrameBaseline(benchmark::State& state) {
  Runtime();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, 240, 230, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(disc, nullptr, SDL_MapRGBA(disc->format, 200, 120, 60, 180));
  SDL_Texture* quad = SDL_CreateTextureFromSurface(r, disc);
  SDL_SetTextureBlendMode(quad, SDL_BLENDMODE_BLEND);
  int frame = 0;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 27, 16, 53, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 30; ++i) {
      SDL_Rect dst{(frame + i * 37) % 480, (i * 41) % 1050, 240, 230};
      SDL_RenderCopy(r, quad, nullptr, &dst);
    }
    SDL_RenderPresent(r);
    ++frame;
  }
  SDL_DestroyTexture(quad);
  SDL_FreeSurface(disc);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlFrameBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
