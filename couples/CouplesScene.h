#pragma once

namespace engine {
class Scene;
}

// Scene 3: the couples round, at a table in the party look of the bottle game: the man's and the
// woman's names in big cards joined by a heart, the round counter, the start control, the truth-or-dare
// choice and the drawn sentence, the way back to the menu and a switch to the other couples level.
void BuildCouplesScene(engine::Scene& scene);
