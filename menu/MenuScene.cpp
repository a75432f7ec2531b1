#include "menu/MenuScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-state/ClockSpeed.h"

using namespace engine;

namespace {

// Leaves the game on the back key.
class QuitOnBack : public Behaviour {
 public:
  void Update() override {
    if (GetInput().backPressed) GetEngine().Quit();
  }
};

}  // namespace

void BuildMenuScene(Scene& scene) {
  const Theme& t = Theme::Current();
  Object& root = scene.Root();
  root.Add<Camera>().backgroundColor = t.background;
  root.AddChild("Clock").Add<ClockSpeed>();
  root.AddChild("Back").Add<QuitOnBack>();
  MakeImage(root, "Backdrop", RectLayout::Fill(), "backdrops/menu.svg").preserveAspect = false;
  MakeImage(root, "Logo", RectLayout::At({0.5f, 0.78f}, {560, 210}), "logo.svg");
}
