#pragma once

#include "engine/core/Transform.h"

namespace engine {
class Object;
}

class vozIaTest;

// The voice sample control: a button "btSound" at `layout` under `parent` that plays the recorded voice
// sample of the device's language, hidden where the language has no voice.
vozIaTest& BuildVoiceSample(engine::Object& parent, const engine::RectLayout& layout);
