#pragma once

namespace engine {
class Object;
}

// The rules of the game as two modal cards, one for play with names ("Reglas Con Nombres") and one for
// play without ("Reglas Sin Nombres"), under an object "Reglas" that holds the tutoDat deciding which one
// shows when the scene starts. Each card closes with its own controls. Returns the "Reglas" object.
engine::Object& BuildRulesPanels(engine::Object& parent);
