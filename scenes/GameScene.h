#pragma once

namespace engine {
class Scene;
}

// Scene 2: the bottle game, from the first spin to the winner's prize.
void BuildGameScene(engine::Scene& scene);
