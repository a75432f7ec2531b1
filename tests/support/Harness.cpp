/*
 * Runs a whole Engine on a headless platform for tests and moves it by hand, one frame at a time.
 * The input helpers fill the engine's Input and then run a frame, in which the dispatchInput hook
 * hands it to the EventSystem, so the input has been dispatched when they return. The time helpers
 * repeat Frame until the clock gets there, and lookups go by object name in the active scene.
 */
#include "tests/support/Harness.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/window/OffscreenCanvas.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "scenes/Scenes.h"

using namespace engine;

namespace {

// Made at the first call and shared by every Harness in the process; the constructor calls it
// before it makes the images and the canvas.
SdlRuntime& Runtime() {
  static SdlRuntime runtime;
  return runtime;
}

Button* NearestButton(Object* o) {
  for (; o; o = o->Parent())
    if (auto* b = o->Get<Button>()) return b;
  return nullptr;
}

}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(const Options& options) {
  Runtime();
  Log::Clear();
  images_ = std::make_unique<SdlImages>();
  platform_ = std::make_unique<HeadlessPlatform>(dir_.Path().string());
  platform_->SetImages(images_.get());
  platform_->languages = {options.language};
  engine_ = std::make_unique<Engine>(platform_->Get(), prefs_, options.seed);
  canvas_ = std::make_unique<OffscreenCanvas>(*images_);
  images_->SetRenderer(canvas_->Renderer());
  events_ = std::make_unique<EventSystem>();
  engine_->dispatchInput = [this](engine::Scene& s, Input& in) { events_->Dispatch(s, in); };
  render_ = options.render;
  engine_->render = [this](engine::Scene& s) {
    if (render_) canvas_->Render(s);
  };
  RegisterScenes(*engine_);
}

// Unloads while events_ and canvas_ still exist. Members go in reverse order, so a scene left to
// engine_'s own destructor would outlive both.
Harness::~Harness() { engine_->Scenes().Unload(); }

void Harness::Load(int scene) { engine_->Scenes().LoadNow(scene); }

void Harness::Frame(double realSeconds) { engine_->Frame(realSeconds); }

void Harness::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void Harness::AdvanceReal(double realSeconds) {
  // The end is set 1e-9 early so that rounding cannot cost an extra frame, and the last frame is
  // cut to what is left: 0.025 s runs as 1/60 and then about 0.0083.
  double end = Clock().RealTime() + realSeconds - 1e-9;
  while (Clock().RealTime() < end) Frame(std::min(1.0 / 60, end - Clock().RealTime() + 1e-9));
}

void Harness::AdvanceGame(double gameSeconds) {
  double end = Clock().Time() + gameSeconds - 1e-9;
  for (int guard = 0; Clock().Time() < end && guard < 1000000; ++guard) {
    // Game time left becomes real time through the scale: 0.01 s left at scale 2 needs a frame of
    // 0.005 s. The scale is read anew each pass, since a frame may change it; if it stays 0, the
    // guard ends the loop.
    double scale = Clock().timeScale;
    double left = (end - Clock().Time()) / (scale > 0 ? scale : 1);
    Frame(std::min(1.0 / 60, left + 1e-9));
  }
}

bool Harness::Tap(std::string_view name) { return Tap(Find(name)); }

bool Harness::TapIn(std::string_view panel, std::string_view control) {
  Object* p = Find(panel);
  return Tap(p ? p->Find(control) : nullptr);
}

bool Harness::Tap(Object* target) {
  if (!target || !target->ActiveInHierarchy()) return false;
  Vec2 corners[4];
  target->WorldCorners(corners);
  Vec2 center = (corners[0] + corners[2]) / 2;
  Button* wanted = NearestButton(target);
  // Judged before the tap, since the frame may change the scene. The tap is sent even when the
  // answer is false.
  Button* reached = NearestButton(EventSystem::HitTest(Scene(), center));
  bool ok = wanted && reached == wanted && wanted->IsUsable();
  TapAt(center);
  return ok;
}

void Harness::TapAt(Vec2 p) {
  Input& in = engine_->GetInput();
  in.pointerEvents.push_back({PointerEvent::Kind::Down, p});
  in.pointerEvents.push_back({PointerEvent::Kind::Up, p});
  Frame();
}

void Harness::Drag(Vec2 from, Vec2 to, int steps) {
  Input& in = engine_->GetInput();
  in.pointerDown = true;
  in.pointerEvents.push_back({PointerEvent::Kind::Down, from});
  Frame();
  // Each move gets a frame of its own: 4 steps from x 0 to 100 stop at 25, 50, 75 and 100.
  for (int i = 1; i <= steps; ++i) {
    in.pointerEvents.push_back({PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / steps)});
    Frame();
  }
  in.pointerDown = false;
  in.pointerEvents.push_back({PointerEvent::Kind::Up, to});
  Frame();
}

void Harness::Wheel(Vec2 at, float notches) {
  Input& in = engine_->GetInput();
  in.wheel = {0, notches};
  in.wheelAt = at;
  Frame();
}

void Harness::Type(const std::string& text) {
  engine_->GetInput().text += text;
  Frame();
}

void Harness::Press(EditKey key) {
  engine_->GetInput().editKeys.push_back(key);
  Frame();
}

void Harness::Press(NavKey key) {
  engine_->GetInput().navKeys.push_back(key);
  Frame();
}

void Harness::Shake() {
  Input& in = engine_->GetInput();
  in.acceleration = {3.2f, 0.8f, -1.0f};
  Frame();
  // Put back after the frame, so the shake lasts for just one.
  in.acceleration = {0, 0, -1};
}

void Harness::Back() {
  engine_->GetInput().backPressed = true;
  Frame();
}

Object* Harness::Find(std::string_view name) {
  return engine_->ActiveScene() ? engine_->ActiveScene()->Find(name) : nullptr;
}

bool Harness::Visible(std::string_view name) {
  Object* o = Find(name);
  return o && o->ActiveInHierarchy();
}

std::string Harness::Text(std::string_view name) {
  auto* label = Get<Label>(name);
  // A marker rather than an empty text, so a failed comparison names the missing label.
  return label ? label->text : std::string("<no label " + std::string(name) + ">");
}

std::string Harness::ArtifactPath(const std::string& file) const {
  std::filesystem::path dir = std::filesystem::path(BRINDALIA_BUILD_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  return (dir / file).string();
}

engine::Painter& Harness::Painter() { return canvas_->GetPainter(); }

bool Harness::SaveScreenshot(const std::string& file) {
  if (!engine_->ActiveScene()) return false;
  canvas_->Render(Scene());
  return canvas_->SavePng(ArtifactPath(file).c_str());
}
