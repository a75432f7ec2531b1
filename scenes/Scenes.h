#pragma once

#include "game-state/ResourceDir.h"
#include "game-state/SceneIndex.h"

namespace engine {
class Engine;
}

// Registers every scene under its build index and applies the party look.
void RegisterScenes(engine::Engine& engine);
