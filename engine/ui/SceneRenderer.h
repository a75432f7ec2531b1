#pragma once

namespace engine {

class Painter;
class Scene;

// Draws a scene: the camera's colour, then every active object in scene order (children over their
// parent, later siblings over earlier ones), faded by canvas groups and clipped by masks. Only what
// changed since the frame before is drawn; false when nothing did (and nothing was drawn).
bool RenderScene(Scene& scene, Painter& painter, int pixelWidth, int pixelHeight);

}  // namespace engine
