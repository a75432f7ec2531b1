#pragma once

#include <functional>

namespace engine {
class Object;
}

// The question asked before a game in progress is left (by the back arrow or the back key), in the look
// of the menu's exit question: keep playing, or leave and lose this game's points. Like that question, a
// second back press leaves it open.
engine::Object& BuildLeavePanel(engine::Object& root, std::function<void()> leave);
