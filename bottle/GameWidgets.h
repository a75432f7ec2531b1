#pragma once

#include <string>

#include "engine/ui/Widgets.h"

namespace engine {
class Animation;
class Panel;
}  // namespace engine

// Controls of the game scene in the party look, their texts from the label table.
engine::Label& GameLabel(engine::Object& parent, std::string name, const engine::RectLayout& layout,
                         const std::string& key, float size, engine::Color color, bool bold = true);
engine::Button& GameButton(engine::Object& parent, std::string name, const engine::RectLayout& layout,
                           const std::string& key, engine::ButtonStyle style);
// A modal card over a dark veil: the returned object holds both and is hidden at first.
engine::Object& ModalCard(engine::Object& parent, std::string name, engine::Vec2 size, engine::Panel** card = nullptr);
// The entrance of a modal card: a pop from small with a fade.
void AddPopIn(engine::Object& card);
// A gentle endless pulse of scale, for things that wait for a tap.
engine::Animation& AddPulse(engine::Object& object, float amount = 0.06f, float period = 4.0f);
