#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Marks a screen's main control: where the keyboard lands when the screen shows (after a scene change,
// or when the control the keyboard was on went away), and what Enter uses before the keyboard is on any
// control. Where several can be reached, the one nearest the middle of the canvas (the centred card).
class MainControl : public Behaviour {};

}  // namespace engine
