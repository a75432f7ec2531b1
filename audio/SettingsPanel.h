#pragma once

namespace engine {
class Object;
}

// The modal settings card: rounds counter with plus and minus, vibration switch, sound switch and a close
// control. It starts hidden, as the object "Panel Settings" under `parent`; the menu shows it.
engine::Object& BuildSettingsPanel(engine::Object& parent);
