#pragma once

namespace engine {
class Object;
}

class FuncioButt;
class Lanzamiento;
class SoundClick;

// The mode selection of the main menu ("ModSelct", hidden until the start button has left): the deck
// carousel over its per-deck backdrops and particles, and the sheet each card opens. Fills the mode
// selection fields of `menu`.
void BuildModeSelection(engine::Object& root, engine::Object& backdrops, engine::Object& particles, FuncioButt& menu,
                        Lanzamiento& lanzamiento, SoundClick& click);
