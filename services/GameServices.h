#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The come-back reminder, for any scene: going to the background from it sets the reminder.
void AddReminders(engine::Scene& scene);

// What the outside services add to the bottle game's scene: a share control on the truth and dare cards
// (a picture of the card, with a challenge), one on the end panels (a picture of the whole screen), the
// confirmation of a share, and the 42-hour reminder set when a game ends. They find the panels by the
// names of the scene's contract; a scene without them gets none.
void AddGameServices(engine::Scene& scene);

// A round share button in a panel's top left corner.
engine::Object& AddShareButton(engine::Object& card, const char* name);
