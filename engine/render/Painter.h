#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/platform/Picture.h"
#include "engine/render/DisplayList.h"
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
//
// The calls of a frame are kept and drawn at its end, and only where they differ from the frame before:
// a frame in which nothing changed draws nothing. On a target that keeps its pixels (a software surface)
// only the changed rectangles are redrawn; on any other target a change redraws the whole frame.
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

  // Starts a frame on a target of the given pixel size, cleared with the colour: computes the fit.
  void BeginFrame(int pixelWidth, int pixelHeight, Color clear);
  // Draws what changed since the frame before; false when nothing did, and then nothing was drawn.
  bool EndFrame();
  // The target's pixels redrawn by the last frame (none when it was unchanged), from the top left.
  const std::vector<SDL_Rect>& Damage() const { return damage_; }
  // Drops every texture: a new scene shows other pictures, and the kept rasters make the few it shares
  // with the scene before cheap to make again. The next frame is drawn whole.
  void ForgetAll();
  // The target lost its pixels (a new window surface, an exposed window): the next frame is drawn whole.
  void Invalidate() { invalid_ = true; }
  // Whether the target keeps its pixels from one frame to the next; true for software renderers.
  void SetKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
  // The pixel format of the target, so that software copies need no conversion.
  void SetTargetFormat(std::uint32_t sdlPixelFormat);

  float Scale() const { return scale_; }  // pixels per canvas unit
  int TargetWidth() const { return targetW_; }
  int TargetHeight() const { return targetH_; }
  Vec2 CanvasToPixel(Vec2 canvas) const;  // y down, from the target's top left
  Vec2 PixelToCanvas(Vec2 pixel) const;

  // Shapes, given in an object's local space and mapped by its world matrix.
  void FillRoundedRect(const Affine& m, Rect local, float radius, Color top, Color bottom);
  // A panel with its gradient, border and shadow, drawn once into a texture of its size and then copied.
  // `owner` names the panel across frames: when its look changes (a colour fading in), the texture of its
  // look before goes at the end of the frame instead of being kept for later, one per step of the fade.
  void DrawPanel(const PanelLook& look, const Affine& m, Rect local, Color tint, const void* owner = nullptr);
  void StrokeRoundedRect(const Affine& m, Rect local, float radius, float width, Color color);
  void FillEllipse(const Affine& m, Rect local, Color color);
  void DrawPicture(const Picture& picture, const Affine& m, Rect local, Color tint, bool ellipse = false);
  // `shareSizes`: particles of many sizes draw from a few pictures, made in steps of 16 pixels; other
  // art is drawn at its size on screen and copied one to one.
  void DrawSprite(const Sprite& sprite, const Affine& m, Rect local, Color tint, bool shareSizes = false);
  // Large vector art that a coming screen shows in this local rectangle: drawn ahead of time on a
  // worker thread into the raster cache, so that showing it later only copies it.
  void Prepare(const std::shared_ptr<Sprite>& sprite, Rect local);
  // True once per scene (and after a change of size): the frame to look ahead in.
  bool LookAhead(std::uint64_t sceneSerial);
  // A frame of this scene begins: when it is another scene than before, the textures of the one left go
  // before the new one draws its own.
  void EnterScene(std::uint64_t sceneSerial);
  // True when the last frame went without some art that the worker is still drawing.
  bool AwaitingArt() const { return awaitingArt_; }
  RasterCache& GetRasterCache() { return rasterCache_; }
  // Draws a text into a box; returns the size the text took, in canvas units.
  Vec2 DrawText(const std::string& text, const TextStyle& style, const Affine& m, Rect box, float alpha);
  TextLines MeasureText(const std::string& text, const TextStyle& style, Vec2 boxSize);

  // Clips drawing to an axis-aligned canvas rectangle until the matching PopClip.
  void PushClip(Rect canvas);
  void PopClip();

  struct Stats {
    std::uint64_t textRenders = 0;   // texts turned into new textures
    std::uint64_t textureUploads = 0;
    std::uint64_t drawCalls = 0;     // calls handed to SDL (copies, triangle lists, fills)
    std::uint64_t framesDrawn = 0;
    std::uint64_t framesUnchanged = 0;
    std::uint64_t pixelsDrawn = 0;   // area of the redrawn rectangles
    std::uint64_t turnedCopies = 0;  // turned copies sampled anew on the CPU
    std::uint64_t scaledCopies = 0;  // copies stretched to another size than their texture's
    std::uint64_t tintedCopies = 0;  // copies modulated by a colour or an alpha (SDL's slow blitter)
    std::size_t textureBytes = 0;    // pixels of the textures kept after the last frame
    std::size_t peakTextureBytes = 0;
    std::size_t textures = 0;        // how many textures are kept after the last frame
    std::uint64_t heapTrims = 0;     // times the heap went back to the system after textures went
  };
  const Stats& GetStats() const { return stats_; }

 private:
  void CountTextures();
  // Gives the heap's free pages back once textures of a megabyte or more have gone since the last time.
  void GiveBackHeap(std::size_t keptBefore);
  // Drops the textures used longest ago, of any kind, while all of them take more than their bound.
  void TrimTextures();
  // The scale an upright map has held for a few frames for the thing named by `key`, or 1. Art, panels
  // and texts under a scale that stays put (the carousel's chosen card) are drawn at their size on screen
  // and copied one to one; under a scale that changes every frame (a pulse, a pop) the picture made at
  // scale 1 is stretched instead of being made anew at every size.
  float SettledScale(const Affine& m, const std::string& key);
  void DrawQuad(const CachedTexture& texture, const Affine& m, Rect local, Color tint);
  // Whether a local rectangle, grown by a margin, falls on the target inside the clip.
  bool Visible(const Affine& m, Rect local, float margin) const;
  // The pixel size vector art is drawn at for a local rectangle.
  void ArtSize(Rect local, int& w, int& h, float worldScale = 1, bool shareSizes = false) const;
  // uvHalf: half the share of the texture shown across and up, so that a photo fills the disc uncut in shape.
  void DrawTexturedEllipse(const CachedTexture& texture, const Affine& m, Rect local, Color tint, Vec2 uvHalf);
  void FillFan(const Affine& m, const std::vector<Vec2>& outline, const std::vector<Color>& colors);
  CachedTexture* Upload(const Picture& picture);
  CachedTexture* TextTexture(const std::string& text, const TextStyle& style, Vec2 boxSize, float worldScale);
  // Makes c's texture from pixels of the given format (RGBA32 or RGB24), in the target's format.
  bool MakeTexture(CachedTexture& c, int w, int h, const void* pixels, int pitch, std::uint32_t format,
                   Color bake = {1, 1, 1, 1});
  // A software renderer rebuilds a turned copy in several passes at every call: the turn is sampled here,
  // once per look, into a texture copied upright.
  const CachedTexture* Turned(const CachedTexture& source, const Vec2 corners[3], SDL_Rect& box);

  // Recording: a call appended to the frame's list, with its bounds inside the clip; false when culled.
  bool Record(DrawOp& op);
  void RecordGeometry(const CachedTexture* texture, std::vector<SDL_Vertex>& v, std::vector<int>& idx);
  void Replay(const std::vector<SDL_Rect>& rects);
  void Run(const DrawOp& op, const FrameCalls& calls);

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
  TextureCache<std::string> turned_;
  struct Settling {
    std::int64_t lastFrame = 0;
    int frames = 0;
  };
  std::unordered_map<std::string, Settling> settling_;
  std::unordered_map<const void*, std::string> panelOwners_;  // the look each panel drew last
  std::vector<std::string> retiredPanels_;                    // looks left by their panels
  std::size_t droppedSinceTrim_ = 0;                          // texture bytes let go since the heap was last given back
  std::vector<Rect> clips_;
  std::vector<SDL_Rect> pixelClips_;
  Stats stats_;
  bool software_ = false;
  bool keepsPixels_ = false;
  bool invalid_ = true;
  bool bars_ = false;
  SDL_Color clear_{0, 0, 0, 255};
  SDL_Rect canvasPixels_{};
  std::uint32_t textureFormat_ = 0;
  std::uint64_t nextTextureId_ = 0;
  FrameCalls current_, previous_;
  std::vector<SDL_Rect> damage_;
  std::uint64_t lookedAhead_ = 0, scene_ = 0;
  bool awaitingArt_ = false;
  float lookedAheadScale_ = 0;
};

}  // namespace engine
