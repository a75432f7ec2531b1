#pragma once

// The scenes by build index.
namespace scene {
inline constexpr int Intro = 0;
inline constexpr int Menu = 1;
inline constexpr int Game = 2;
inline constexpr int Couples = 3;
}  // namespace scene
