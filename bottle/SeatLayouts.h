#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Animation;
class Object;
}  // namespace engine

class GetbotteP;

// The seats round the bottle: one layout for every player count from 2 to 15 on a ring about the
// bottle, each seat with its record, name and points labels and, up to 8 players, a photo.
struct SeatLayouts {
  GetbotteP* seating = nullptr;
  std::array<std::vector<engine::Object*>, 16> seats;         // by player count
  std::array<std::vector<engine::Animation*>, 16> nameAnims;  // the pulse of each seat when chosen
};

SeatLayouts BuildSeatLayouts(engine::Object& parent, engine::Vec2 center);
