#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "tests/support/TempDir.h"

namespace engine {
class EventSystem;
class OffscreenCanvas;
class Painter;
class SdlImages;
}  // namespace engine

// The game's real scenes on the headless backend: real pixels drawn offscreen, time advanced by hand,
// taps by object name, scripted random numbers, and every platform call recorded.
class Harness {
 public:
  struct Options {
    std::string language = "en_US";
    std::uint64_t seed = 1;
    // Draw every frame offscreen. Off by default to keep long games fast; screenshots draw anyway.
    bool render = false;
  };
  Harness();
  explicit Harness(const Options& options);
  ~Harness();

  engine::Engine& GetEngine() { return *engine_; }
  engine::HeadlessPlatform& Platform() { return *platform_; }
  engine::MemoryPreferenceStore& Prefs() { return prefs_; }
  engine::Random& Rand() { return engine_->Rand(); }
  engine::GameClock& Clock() { return engine_->Clock(); }
  engine::Scene& Scene() { return *engine_->ActiveScene(); }
  std::string DataDir() const { return dir_.Path().string(); }
  int SceneIndex() { return engine_->ActiveScene() ? engine_->ActiveScene()->BuildIndex() : -1; }

  void SetLanguage(std::string locale) { platform_->languages = {std::move(locale)}; }
  void Load(int scene);

  // Time. A frame lasts 1/60 real second unless said otherwise.
  void Frame(double realSeconds = 1.0 / 60);
  void Frames(int n);
  void AdvanceReal(double realSeconds);
  void AdvanceGame(double gameSeconds);

  // Input, through the real event system. Tap answers whether the tap reached a usable control on the
  // named object (or one of its parents) rather than something above it or nothing.
  bool Tap(std::string_view name);
  bool Tap(engine::Object* target);
  // The same for a control inside a named panel, where several panels hold controls of one name.
  bool TapIn(std::string_view panel, std::string_view control);
  void TapAt(engine::Vec2 canvas);
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
  void Type(const std::string& text);
  void Wheel(engine::Vec2 at, float notches);  // y notches, > 0 away from the user
  void Press(engine::EditKey key);
  void Press(engine::NavKey key);  // keyboard play
  void Shake();
  void Back();

  // Looking at the scene.
  engine::Object* Find(std::string_view name);
  template <class T>
  T* Get(std::string_view name) {
    engine::Object* o = Find(name);
    return o ? o->Get<T>() : nullptr;
  }
  bool Visible(std::string_view name);
  std::string Text(std::string_view name);  // the label on the named object
  bool SaveScreenshot(const std::string& file);  // under the build folder's screenshots/
  // The painter of the offscreen canvas the harness draws on (each frame with Options::render).
  engine::Painter& Painter();
  engine::OffscreenCanvas& Canvas() { return *canvas_; }  // where frames are drawn offscreen
  std::string ArtifactPath(const std::string& file) const;

 private:
  TempDir dir_;
  std::unique_ptr<engine::SdlImages> images_;
  std::unique_ptr<engine::HeadlessPlatform> platform_;
  engine::MemoryPreferenceStore prefs_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::OffscreenCanvas> canvas_;
  std::unique_ptr<engine::EventSystem> events_;
  bool render_ = false;
};
