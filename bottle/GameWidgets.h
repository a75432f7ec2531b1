#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class Animation;
class Panel;
}  // namespace engine

// A modal card of the game scene: the menu's modal (a veil, a card that pops open each time it is shown),
// the returned object hidden at first; `card` receives the card's panel.
engine::Object& ModalCard(engine::Object& parent, std::string name, engine::Vec2 size, engine::Panel** card = nullptr);
// A gentle endless pulse of scale, for things that wait for a tap.
engine::Animation& AddPulse(engine::Object& object, float amount = 0.06f, float period = 4.0f);
