#include "engine/ui/SceneRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/Painter.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

Camera* FindCamera(Object& o) {
  if (!o.ActiveSelf()) return nullptr;
  if (auto* c = o.Get<Camera>()) return c;
  for (auto& child : o.Children())
    if (auto* c = FindCamera(*child)) return c;
  return nullptr;
}

void DrawObject(Object& o, Painter& painter, const Affine& parent, float alpha) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  Affine world = parent * o.LocalMatrix();
  if (auto* group = o.Get<CanvasGroup>()) alpha *= group->alpha;
  if (alpha <= 0.001f) return;
  Rect local = o.LocalRect();
  for (auto& c : o.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->enabled) g->Draw(painter, {world, local, alpha});
  }
  bool mask = o.Get<Mask>() != nullptr;
  if (mask) {
    Vec2 a = world.Apply({local.x, local.y}), b = world.Apply({local.Right(), local.Top()});
    painter.PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  }
  for (auto& child : o.Children()) DrawObject(*child, painter, world, alpha);
  if (mask) painter.PopClip();
}

// Every picture of the scene, shown or hidden, and the art named for coming screens: the large ones are
// drawn ahead of time, so that showing them (a deck's backdrop, the next scene's table) does not stall.
void LookAhead(Object& o, Painter& painter) {
  if (o.IsDestroyed()) return;
  for (auto& c : o.Components()) {
    if (auto* image = dynamic_cast<Image*>(c.get()); image && image->sprite) {
      Rect r = o.LocalRect();
      if (image->preserveAspect) r = FitInside(r, image->sprite->size.x, image->sprite->size.y);
      painter.Prepare(image->sprite, r);
    }
    if (auto* ahead = dynamic_cast<ArtAhead*>(c.get()))
      for (const auto& item : ahead->items) painter.Prepare(item.sprite, {0, 0, item.size.x, item.size.y});
  }
  for (auto& child : o.Children()) LookAhead(*child, painter);
}

}  // namespace

bool RenderScene(Scene& scene, Painter& painter, int pixelWidth, int pixelHeight) {
  Camera* camera = FindCamera(scene.Root());
  painter.EnterScene(scene.Serial());
  painter.BeginFrame(pixelWidth, pixelHeight, camera ? camera->backgroundColor : Color::Hex(0x1B1035));
  Object& root = scene.Root();
  // The root's parent space is the canvas itself.
  DrawObject(root, painter, Affine{}, 1.0f);
  if (painter.LookAhead(scene.Serial())) LookAhead(root, painter);
  return painter.EndFrame();
}

}  // namespace engine
