#pragma once

namespace engine {
class Scene;
}

// Scene 1: the main menu.
void BuildMenuScene(engine::Scene& scene);
