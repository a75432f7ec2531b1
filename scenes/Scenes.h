#pragma once

#include <string>

namespace engine {
class Engine;
}

// The scenes by build index.
namespace scene {
inline constexpr int Intro = 0;
inline constexpr int Menu = 1;
inline constexpr int Game = 2;
inline constexpr int Couples = 3;
}  // namespace scene

// Where content/ and assets/ are: $BRINDALIA_RESOURCES, or the source tree the program was built from.
std::string ResourceDir();

// Registers every scene under its build index and applies the party look.
void RegisterScenes(engine::Engine& engine);
