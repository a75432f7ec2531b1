#pragma once

namespace engine {
class Scene;
}

// Scene 0: the logo on the party backdrop, then the menu.
void BuildIntroScene(engine::Scene& scene);
