#pragma once

namespace engine {

class Painter;
class Scene;

// Draws a scene: the camera's colour, then every active object in scene order (children over their
// parent, later siblings over earlier ones), faded by canvas groups and clipped by masks.
void RenderScene(Scene& scene, Painter& painter, int pixelWidth, int pixelHeight);

}  // namespace engine
