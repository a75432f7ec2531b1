#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/platform/Picture.h"
#include "engine/render/Fonts.h"
#include "engine/render/PanelRaster.h"
#include "engine/render/RasterCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Images;
struct Sprite;

// Draws on an SDL renderer in canvas units: the 720 × 1280 portrait canvas (y up) scaled to fit the
// target and centred, with bars where the shapes differ. Textures of pictures, sprites and texts are kept
// between frames and dropped when unused for a while.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, Images& images);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  // A folder where drawn art is kept between runs; empty draws it anew each run.
  void SetRasterCacheDir(std::string dir) { rasterCache_.SetDir(std::move(dir)); }
  Fonts& GetFonts() { return fonts_; }

  // Starts a frame on a target of the given pixel size: computes the fit and clears with the colour.
  void BeginFrame(int pixelWidth, int pixelHeight, Color clear);
  void EndFrame();

  float Scale() const { return scale_; }  // pixels per canvas unit
  int TargetWidth() const { return targetW_; }
  int TargetHeight() const { return targetH_; }
  Vec2 CanvasToPixel(Vec2 canvas) const;  // y down, from the target's top left
  Vec2 PixelToCanvas(Vec2 pixel) const;

  // Shapes, given in an object's local space and mapped by its world matrix.
  void FillRoundedRect(const Affine& m, Rect local, float radius, Color top, Color bottom);
  // A panel with its gradient, border and shadow, drawn once into a texture of its size and then copied.
  void DrawPanel(const PanelLook& look, const Affine& m, Rect local, Color tint);
  void StrokeRoundedRect(const Affine& m, Rect local, float radius, float width, Color color);
  void FillEllipse(const Affine& m, Rect local, Color color);
  void DrawPicture(const Picture& picture, const Affine& m, Rect local, Color tint, bool ellipse = false);
  void DrawSprite(const Sprite& sprite, const Affine& m, Rect local, Color tint);
  // Draws a text into a box; returns the size the text took, in canvas units.
  Vec2 DrawText(const std::string& text, const TextStyle& style, const Affine& m, Rect box, float alpha);
  TextLines MeasureText(const std::string& text, const TextStyle& style, Vec2 boxSize);

  // Clips drawing to an axis-aligned canvas rectangle until the matching PopClip.
  void PushClip(Rect canvas);
  void PopClip();

  struct Stats {
    std::uint64_t textRenders = 0;   // texts turned into new textures
    std::uint64_t textureUploads = 0;
  };
  const Stats& GetStats() const { return stats_; }

 private:
  void DrawQuad(SDL_Texture* texture, const Affine& m, Rect local, Color tint);
  // uvHalf: half the share of the texture shown across and up, so that a photo fills the disc uncut in shape.
  void DrawTexturedEllipse(SDL_Texture* texture, const Affine& m, Rect local, Color tint, Vec2 uvHalf);
  void FillFan(const Affine& m, const std::vector<Vec2>& outline, const std::vector<Color>& colors);
  SDL_Texture* Upload(const Picture& picture);
  CachedTexture* TextTexture(const std::string& text, const TextStyle& style, Vec2 boxSize);

  SDL_Renderer* renderer_;
  RasterCache rasterCache_;
  Fonts fonts_;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  int targetW_ = 0, targetH_ = 0;
  std::int64_t frame_ = 0;
  TextureCache<std::uint64_t> pictures_;  // by picture id
  TextureCache<std::string> sprites_;
  TextureCache<std::string> texts_;
  TextureCache<std::string> panels_;
  std::vector<Rect> clips_;
  Stats stats_;
};

}  // namespace engine
