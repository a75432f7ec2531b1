#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Images.h"
#include "engine/sdl/SdlImages.h"
#include "engine/render/SdlColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TurnedCopy.h"

namespace engine {

namespace {

constexpr std::int64_t kKeepFrames = 180;  // textures unused this long are dropped
constexpr std::int64_t kKeepTurnedFrames = 2;  // a spinning picture makes a new turn every frame
constexpr int kMaxDamageRects = 12;
// Art kept as textures beyond what the frame shows: a few screens' worth (a backdrop is 3.7 MB at 720 × 1280).
constexpr std::size_t kArtBytes = 12u << 20;
// Past this share of the target, one rectangle over everything costs less than many.
constexpr float kWholeShare = 0.6f;
// Art is drawn at exactly its size on screen (so that it is copied one to one), but particles smaller
// than this are drawn at sizes rounded up to steps, so that particles of many sizes share a few pictures.
constexpr int kExactArtSide = 160;
// Frames a scale must hold before what it shows is drawn anew at its size on screen: longer than an
// ambient loop, sampled at 15 steps a second or more, holds one of its steps at 60 frames a second (4).
constexpr int kSettleFrames = 6;
// A picture this large stretched to another size is on its way to a held scale (a card growing in the
// carousel, a sheet popping open): it is stretched by nearest pixels, a fifth of the linear cost, for
// the few frames that it moves.
constexpr int kNearestArea = 300 * 300;
// All textures kept beyond what the frame shows: the heap they take is most of the game's memory.
constexpr std::size_t kTextureBytes = 16u << 20;
constexpr std::size_t kTrimBytes = 1u << 20;

// The outline of a rounded rectangle, counterclockwise, a few points per corner.
std::vector<Vec2> RoundedOutline(Rect r, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  std::vector<Vec2> pts;
  // A radius this small gives four corners instead of 4 * (segments + 1) points, which is 28 for 6
  // segments. Callers that pair two outlines have to compare their sizes first.
  if (radius <= 0.5f) return {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Top()}, {r.x, r.Top()}};
  const Vec2 centers[4] = {{r.Right() - radius, r.y + radius},
                           {r.Right() - radius, r.Top() - radius},
                           {r.x + radius, r.Top() - radius},
                           {r.x + radius, r.y + radius}};
  // Degrees at which each corner's arc begins, in the order of centers: lower right, upper right,
  // upper left, lower left, with y up. Each arc ends where the next corner's begins, so the
  // outline has no gaps or crossings.
  const float starts[4] = {-90, 0, 90, 180};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= segments; ++i) {
      float a = (starts[c] + 90.0f * i / segments) * kDegToRad;
      pts.push_back({centers[c].x + std::cos(a) * radius, centers[c].y + std::sin(a) * radius});
    }
  return pts;
}

SDL_Rect PixelBox(float x0, float y0, float x1, float y1) {
  // One pixel more on every side: linear filtering and antialiased edges reach that far.
  int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
  // For x from 10.2 to 20.5 the box runs from 9 to 22, so it is 13 pixels wide.
  int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Hashes the raw bytes of the value, so it suits only types without padding; padding bytes could
// make two equal values hash differently.
template <class T>
std::uint64_t Hash(std::uint64_t seed, const T& value) {
  return HashBytes(seed, &value, sizeof value);
}

// Keys of kept textures are the bytes of what decides their pixels: formatting them as text cost a tenth
// of an idle frame.
template <class... T>
std::string RawKey(const T&... values) {
  std::string key;
  key.reserve((sizeof values + ...));
  (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  return key;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Images& images)
    : renderer_(renderer), rasterCache_(images), pictures_(kKeepFrames), sprites_(kKeepFrames), texts_(kKeepFrames),
      panels_(kKeepFrames), turned_(kKeepTurnedFrames) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Without kept pixels a partial redraw would leave the rest of the target undefined, so EndFrame
  // then widens any damage to the whole target.
  keepsPixels_ = software_;
  textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
}

Painter::~Painter() = default;

void Painter::SetTargetFormat(std::uint32_t format) {
  // Copies between one byte order cost the least; anything else is drawn from ARGB, which every renderer takes.
  std::uint32_t wanted = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888 ? SDL_PIXELFORMAT_ABGR8888
                                                                                                   : SDL_PIXELFORMAT_ARGB8888;
  if (wanted == textureFormat_) return;
  textureFormat_ = wanted;
  // Cached textures hold the old byte order, and Turned samples raw pixels from one texture into
  // another, so old and new ones must not mix. Calls recorded so far point into these caches,
  // which is why this belongs between frames, not after drawing has begun.
  pictures_.Clear();
  sprites_.Clear();
  texts_.Clear();
  panels_.Clear();
  turned_.Clear();
  invalid_ = true;
}

void Painter::BeginFrame(int pixelWidth, int pixelHeight, Color clear) {
  ++frame_;
  targetW_ = pixelWidth;
  targetH_ = pixelHeight;
  // The smaller ratio fits the whole canvas and the rest becomes bars, split evenly. A canvas of
  // 720 by 1280 on a target of 1080 by 2400 would get a scale of min(1.5, 1.875) = 1.5 and bars of
  // (2400 - 1920) / 2 = 240 pixels above and below.
  scale_ = std::min(pixelWidth / Scene::kCanvasWidth, pixelHeight / Scene::kCanvasHeight);
  offsetX_ = (pixelWidth - Scene::kCanvasWidth * scale_) / 2;
  offsetY_ = (pixelHeight - Scene::kCanvasHeight * scale_) / 2;
  clear_ = ToSdl(clear);
  // Replay paints the background opaque whatever the alpha, so it is fixed here, before hashing;
  // otherwise a change of alpha alone would force a full redraw.
  clear_.a = 255;
  canvasPixels_ = {static_cast<int>(std::lround(offsetX_)), static_cast<int>(std::lround(offsetY_)),
                   static_cast<int>(std::lround(Scene::kCanvasWidth * scale_)),
                   static_cast<int>(std::lround(Scene::kCanvasHeight * scale_))};
  bars_ = canvasPixels_.x > 0 || canvasPixels_.y > 0;
  current_.Clear();
  current_.width = pixelWidth;
  current_.height = pixelHeight;
  // The background is not a DrawOp, so ChangedArea cannot see it change. This hash of the clear
  // colour and the canvas rectangle, which also decides where the bars lie, is what EndFrame
  // compares instead.
  current_.backgroundHash = Hash(Hash(0, clear_), canvasPixels_);
  // A clip left unpopped in the frame before ends here and cannot cut this frame's calls.
  clips_.clear();
  pixelClips_.clear();
  // DrawSprite sets this again if some large art is still missing from the new frame.
  awaitingArt_ = false;
}

bool Painter::EndFrame() {
  SDL_Rect target{0, 0, targetW_, targetH_};
  bool whole = invalid_ || previous_.width != current_.width || previous_.height != current_.height ||
               previous_.backgroundHash != current_.backgroundHash;
  std::vector<SDL_Rect> rects;
  if (whole) rects = {target};
  else rects = MergeRects(ChangedArea(previous_.ops, current_.ops), kMaxDamageRects, target);
  long long area = 0;
  for (const auto& r : rects) area += static_cast<long long>(r.w) * r.h;
  if (!rects.empty() && (!keepsPixels_ || area > kWholeShare * targetW_ * targetH_)) rects = {target};
  damage_ = std::move(rects);
  if (damage_.empty()) ++stats_.framesUnchanged;
  else Replay(damage_);
  std::swap(previous_, current_);
  invalid_ = false;
  const std::size_t kept = stats_.textureBytes;
  sprites_.Evict(frame_);
  sprites_.Trim(kArtBytes, frame_);
  texts_.Evict(frame_);
  panels_.Evict(frame_);
  pictures_.Evict(frame_);
  turned_.Evict(frame_);
  TrimTextures();
  std::erase_if(settling_, [this](const auto& kv) { return kv.second.lastFrame < frame_; });
  for (const std::string& key : retiredPanels_) panels_.DropUnlessUsed(key, frame_);
  retiredPanels_.clear();
  CountTextures();
  GiveBackHeap(kept);
  return !damage_.empty();
}

void Painter::GiveBackHeap(std::size_t keptBefore) {
  if (stats_.textureBytes < keptBefore) droppedSinceTrim_ += keptBefore - stats_.textureBytes;
  if (droppedSinceTrim_ < kTrimBytes) return;
  droppedSinceTrim_ = 0;
#if defined(__GLIBC__)
  // Textures under the mapping threshold sit in the middle of the heap: once a panel's worth of them
  // has gone (a sheet closed, a screen left behind), its pages go back to the system. Without this the
  // resident size crept up with each sheet opened, textures flat.
  malloc_trim(0);
#endif
  ++stats_.heapTrims;
}

float Painter::SettledScale(const Affine& m, const std::string& key) {
  float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  bool upright = std::abs(m.b) < 1e-4f && std::abs(m.c) < 1e-4f && m.a > 0 && m.d > 0;
  if (!upright || std::abs(sx - sy) > 1e-3f || std::abs(sx - 1) < 0.01f || sx > 8) return 1;
  Settling& s = settling_[key + RawKey(std::lround(sx * 1000))];
  if (s.lastFrame == frame_) return s.frames >= kSettleFrames ? sx : 1;
  s.frames = s.lastFrame == frame_ - 1 ? s.frames + 1 : 1;
  s.lastFrame = frame_;
  return s.frames >= kSettleFrames ? sx : 1;
}

void Painter::TrimTextures() {
  // The caches' textures unused longest go first, whichever cache holds them.
  std::size_t total = sprites_.Bytes() + texts_.Bytes() + panels_.Bytes() + pictures_.Bytes() + turned_.Bytes();
  while (total > kTextureBytes) {
    std::int64_t oldest = frame_;
    int which = -1;
    const std::int64_t uses[5] = {sprites_.OldestUse(frame_), texts_.OldestUse(frame_), panels_.OldestUse(frame_),
                                  pictures_.OldestUse(frame_), turned_.OldestUse(frame_)};
    for (int i = 0; i < 5; ++i)
      if (uses[i] < oldest) oldest = uses[i], which = i;
    if (which < 0) return;
    std::size_t freed = which == 0   ? sprites_.DropOldest(frame_)
                        : which == 1 ? texts_.DropOldest(frame_)
                        : which == 2 ? panels_.DropOldest(frame_)
                        : which == 3 ? pictures_.DropOldest(frame_)
                                     : turned_.DropOldest(frame_);
    total -= std::min(total, freed);
  }
}

void Painter::CountTextures() {
  stats_.textureBytes = sprites_.Bytes() + texts_.Bytes() + panels_.Bytes() + pictures_.Bytes() + turned_.Bytes();
  stats_.textures = sprites_.Count() + texts_.Count() + panels_.Count() + pictures_.Count() + turned_.Count();
  stats_.peakTextureBytes = std::max(stats_.peakTextureBytes, stats_.textureBytes);
}

void Painter::ForgetAll() {
  sprites_.Clear();
  texts_.Clear();
  panels_.Clear();
  pictures_.Clear();
  turned_.Clear();
  fonts_.CloseAll();
  panelOwners_.clear();
  retiredPanels_.clear();
  settling_.clear();
  previous_.Clear();
  invalid_ = true;
  CountTextures();
}

void Painter::Replay(const std::vector<SDL_Rect>& rects) {
  ++stats_.framesDrawn;
  const FrameCalls& calls = current_;
  // Rectangles may overlap. Each one is rebuilt from the background up, so a translucent call does
  // not blend twice onto the pixels they share.
  for (const SDL_Rect& r : rects) {
    stats_.pixelsDrawn += static_cast<std::uint64_t>(r.w) * r.h;
    SDL_RenderSetClipRect(renderer_, &r);
    // The background has to replace the old pixels, not blend with them, or traces of the last
    // frame would remain.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Rect canvasPart;
    // The bar colour goes over the whole rectangle first and the canvas part is painted on top,
    // which saves working out the strips beside the canvas.
    if (bars_) {
      SDL_SetRenderDrawColor(renderer_, 8, 4, 18, 255);
      SDL_RenderFillRect(renderer_, &r);
      ++stats_.drawCalls;
    }
    if (Intersect(r, canvasPixels_, canvasPart)) {
      SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
      SDL_RenderFillRect(renderer_, &canvasPart);
      ++stats_.drawCalls;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // clip mirrors what the renderer is set to, so that SDL is told only when the next call needs
    // another one.
    SDL_Rect clip = r, opClip;
    for (const DrawOp& op : calls.ops) {
      // A call draws only where its bounds, the damaged rectangle and its own clip meet. Pixels
      // outside the damage already hold the finished picture, and blending over them again would
      // change them.
      if (!Intersect(op.bounds, r, opClip)) continue;
      if (op.clipped && !Intersect(op.clip, opClip, opClip)) continue;
      if (!SameRect(opClip, clip)) {
        clip = opClip;
        SDL_RenderSetClipRect(renderer_, &clip);
      }
      Run(op, calls);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::Run(const DrawOp& op, const FrameCalls& calls) {
  ++stats_.drawCalls;
  if (op.kind == DrawOp::Kind::Geometry) {
    if (op.texture) {
      SDL_SetTextureColorMod(op.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(op.texture, 255);
      SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, op.texture, calls.vertices.data() + op.firstVertex, op.vertexCount,
                       calls.indices.data() + op.firstIndex, op.indexCount);
    return;
  }
  SDL_SetTextureColorMod(op.texture, op.mod.r, op.mod.g, op.mod.b);
  SDL_SetTextureAlphaMod(op.texture, op.mod.a);
  SDL_SetTextureBlendMode(op.texture, op.blend);
  SDL_SetTextureScaleMode(op.texture, op.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const SDL_Rect* src = op.src.w > 0 ? &op.src : nullptr;
  int sw = op.src.w, sh = op.src.h;
  if (!src) SDL_QueryTexture(op.texture, nullptr, nullptr, &sw, &sh);
  if (std::abs(op.dst.w - sw) > 0.5f || std::abs(op.dst.h - sh) > 0.5f) ++stats_.scaledCopies;
  if (op.mod.r != 255 || op.mod.g != 255 || op.mod.b != 255 || op.mod.a != 255) ++stats_.tintedCopies;
  if (!op.flipV && op.angle == 0) SDL_RenderCopyF(renderer_, op.texture, src, &op.dst);
  else SDL_RenderCopyExF(renderer_, op.texture, src, &op.dst, op.angle, nullptr, op.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

bool Painter::Record(DrawOp& op) {
  SDL_Rect target{0, 0, targetW_, targetH_};
  if (!Intersect(op.bounds, target, op.bounds)) return false;
  if (!pixelClips_.empty()) {
    op.clipped = true;
    op.clip = pixelClips_.back();
    if (!Intersect(op.bounds, op.clip, op.bounds)) return false;
  }
  std::uint64_t h = Hash(static_cast<std::uint64_t>(op.kind), op.textureId);
  h = Hash(h, op.bounds);
  if (op.clipped) h = Hash(h, op.clip);
  if (op.kind == DrawOp::Kind::Copy) {
    h = Hash(h, op.dst);
    h = Hash(h, op.src);
    h = Hash(h, op.angle);
    h = Hash(h, op.mod);
    h = Hash(h, static_cast<int>(op.blend) * 4 + (op.flipV ? 1 : 0) + (op.nearest ? 2 : 0));
  } else {
    h = HashBytes(h, current_.vertices.data() + op.firstVertex, sizeof(SDL_Vertex) * op.vertexCount);
    h = HashBytes(h, current_.indices.data() + op.firstIndex, sizeof(int) * op.indexCount);
  }
  op.hash = h;
  // A solid copy hides whatever was drawn under it (a deck's backdrop over the menu's): those calls go.
  if (op.kind == DrawOp::Kind::Copy && op.blend == SDL_BLENDMODE_NONE && !op.clipped && op.angle == 0) {
    SDL_Rect covered{static_cast<int>(std::ceil(op.dst.x)), static_cast<int>(std::ceil(op.dst.y)), 0, 0};
    covered.w = static_cast<int>(std::floor(op.dst.x + op.dst.w)) - covered.x;
    covered.h = static_cast<int>(std::floor(op.dst.y + op.dst.h)) - covered.y;
    std::erase_if(current_.ops, [&covered](const DrawOp& under) {
      const SDL_Rect& b = under.bounds;
      return b.x >= covered.x && b.y >= covered.y && b.x + b.w <= covered.x + covered.w && b.y + b.h <= covered.y + covered.h;
    });
  }
  current_.ops.push_back(op);
  return true;
}

// Takes vertices already in target pixels, with indices counted from the start of v, and appends
// copies of both to the frame's shared arrays.
void Painter::RecordGeometry(const CachedTexture* texture, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
  if (v.empty() || idx.empty()) return;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const auto& p : v) {
    x0 = std::min(x0, p.position.x);
    x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y);
    y1 = std::max(y1, p.position.y);
  }
  DrawOp op;
  op.kind = DrawOp::Kind::Geometry;
  op.texture = texture ? texture->texture : nullptr;
  op.textureId = texture ? texture->id : 0;
  op.bounds = PixelBox(x0, y0, x1, y1);
  op.firstVertex = static_cast<int>(current_.vertices.size());
  op.vertexCount = static_cast<int>(v.size());
  op.firstIndex = static_cast<int>(current_.indices.size());
  op.indexCount = static_cast<int>(idx.size());
  current_.vertices.insert(current_.vertices.end(), v.begin(), v.end());
  current_.indices.insert(current_.indices.end(), idx.begin(), idx.end());
  if (!Record(op)) {
    // A call that was not recorded takes its vertices and indices back out, so off-screen shapes
    // do not pile up in the arrays.
    current_.vertices.resize(op.firstVertex);
    current_.indices.resize(op.firstIndex);
  }
}

// Replaces the entry's texture with a new one in textureFormat_, multiplied by bake where that is
// below 1. On failure the entry is left with a null texture, which the cache users take as not
// made yet, so they try again at the next call.
bool Painter::MakeTexture(CachedTexture& c, int w, int h, const void* pixels, int pitch, std::uint32_t format, Color bake) {
  if (c.texture) SDL_DestroyTexture(c.texture);
  c.texture = nullptr;
  if (w <= 0 || h <= 0 || !pixels) return false;
  // Software textures are made streaming so that their pixels can be read back for turned copies.
  c.texture = SDL_CreateTexture(renderer_, textureFormat_, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
  if (!c.texture) return false;
  // Software textures are converted straight into their own pixels; others through one buffer.
  std::vector<std::uint32_t> buffer;
  void* out = nullptr;
  int outPitch = w * 4;
  // When the texture is not locked, because it is static or because locking failed, the pixels are
  // built in buffer instead. Whether buffer is empty later decides between unlocking and
  // uploading.
  if (!software_ || SDL_LockTexture(c.texture, nullptr, &out, &outPitch) != 0) {
    buffer.resize(static_cast<std::size_t>(w) * h);
    out = buffer.data();
    outPitch = w * 4;
  }
  SDL_ConvertPixels(w, h, format, pixels, pitch, textureFormat_, out, outPitch);
  bool opaque = true;
  bool tinted = bake.r < 1 || bake.g < 1 || bake.b < 1;
  // A tint baked into the pixels saves a software renderer the modulating copy at every frame.
  std::uint32_t k[3] = {ToSdl(bake).r, ToSdl(bake).g, ToSdl(bake).b};
  bool argb = textureFormat_ == SDL_PIXELFORMAT_ARGB8888;
  // kr is the factor for bits 16 to 23, which hold red in ARGB but blue in ABGR, so the red and
  // blue factors change places with the format.
  std::uint32_t kr = argb ? k[0] : k[2], kb = argb ? k[2] : k[0];
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(out) + static_cast<std::ptrdiff_t>(y) * outPitch);
    for (int x = 0; x < w; ++x) {
      std::uint32_t& p = row[x];
      opaque = opaque && (p >> 24) == 0xFF;
      if (!tinted) continue;
      // A channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100. Alpha is kept, so
      // baking does not affect whether the texture counts as opaque.
      std::uint32_t r = ((p >> 16) & 0xFF) * kr / 255, g = ((p >> 8) & 0xFF) * k[1] / 255, b = (p & 0xFF) * kb / 255;
      p = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
    // Without a tint the loop only looks for a pixel that is not opaque, so the rows after the
    // first such one need no scan.
    if (!opaque && !tinted) break;
  }
  if (buffer.empty()) SDL_UnlockTexture(c.texture);
  else SDL_UpdateTexture(c.texture, nullptr, buffer.data(), w * 4);
  SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  c.w = w;
  c.h = h;
  c.opaque = opaque;
  // A new id even for a remade entry, so that calls drawing it hash differently and their area is
  // redrawn.
  c.id = ++nextTextureId_;
  ++stats_.textureUploads;
  return true;
}

Vec2 Painter::CanvasToPixel(Vec2 p) const {
  // Canvas y runs up and pixel y runs down: canvas y = 0 lands on the bottom edge of the canvas
  // area, kCanvasHeight on its top edge at offsetY_.
  return {offsetX_ + p.x * scale_, offsetY_ + (Scene::kCanvasHeight - p.y) * scale_};
}

Vec2 Painter::PixelToCanvas(Vec2 p) const {
  // Undoes CanvasToPixel. The scale must not be zero, so a BeginFrame with a real target size has
  // to come first.
  return {(p.x - offsetX_) / scale_, Scene::kCanvasHeight - (p.y - offsetY_) / scale_};
}

// Fills an outline with triangles from the average of its points, blending the corner colours
// towards their mean in the middle. That point must see every edge, as it does in a convex
// outline, and colors needs an entry for each point.
void Painter::FillFan(const Affine& m, const std::vector<Vec2>& outline, const std::vector<Color>& colors) {
  if (outline.size() < 3) return;
  Vec2 center{0, 0};
  Color centerColor{0, 0, 0, 0};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    center = center + outline[i];
    centerColor = {centerColor.r + colors[i].r, centerColor.g + colors[i].g, centerColor.b + colors[i].b,
                   centerColor.a + colors[i].a};
  }
  float n = static_cast<float>(outline.size());
  center = center / n;
  centerColor = {centerColor.r / n, centerColor.g / n, centerColor.b / n, centerColor.a / n};
  std::vector<SDL_Vertex> v;
  v.reserve(outline.size() + 1);
  auto vertex = [&](Vec2 local, Color c) {
    Vec2 px = CanvasToPixel(m.Apply(local));
    return SDL_Vertex{{px.x, px.y}, ToSdl(c), {0, 0}};
  };
  v.push_back(vertex(center, centerColor));
  for (std::size_t i = 0; i < outline.size(); ++i) v.push_back(vertex(outline[i], colors[i]));
  std::vector<int> idx;
  for (int i = 1; i <= static_cast<int>(outline.size()); ++i) {
    // Vertex 0 is the centre and the outline starts at 1. With 32 points the last triangle is 0,
    // 32, 1, since 32 % 32 + 1 = 1, which closes the shape.
    idx.insert(idx.end(), {0, i, i % static_cast<int>(outline.size()) + 1});
  }
  RecordGeometry(nullptr, v, idx);
}

void Painter::FillRoundedRect(const Affine& m, Rect local, float radius, Color top, Color bottom) {
  if (top.a <= 0 && bottom.a <= 0) return;
  if (local.w <= 0 || local.h <= 0) return;
  // Three bands and four corner fans rather than one fan from the centre: the software renderer scans
  // each triangle's bounding box, and long thin triangles from the centre made it scan the area many times.
  radius = std::clamp(radius, 0.0f, std::min(local.w, local.h) / 2);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  auto vertex = [&](Vec2 p) {
    Vec2 px = CanvasToPixel(m.Apply(p));
    // The colour depends on height alone, so vertices that bands and corner fans share in position
    // also agree in colour and the gradient shows no seams.
    Color c = Color::Lerp(bottom, top, (p.y - local.y) / local.h);
    v.push_back({{px.x, px.y}, ToSdl(c), {0, 0}});
    return static_cast<int>(v.size()) - 1;
  };
  auto quad = [&](float x0, float y0, float x1, float y1) {
    // Skips bands without area. With a radius of 0 only the middle band is left and covers the
    // whole rectangle.
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    int a = vertex({x0, y0}), b = vertex({x1, y0}), c = vertex({x1, y1}), d = vertex({x0, y1});
    idx.insert(idx.end(), {a, b, c, a, c, d});
  };
  float x0 = local.x, x1 = local.Right(), y0 = local.y, y1 = local.Top();
  // The middle band has the full width; the two below it are shortened by the radius at both ends,
  // leaving four squares for the corner fans.
  quad(x0, y0 + radius, x1, y1 - radius);
  quad(x0 + radius, y0, x1 - radius, y0 + radius);
  quad(x0 + radius, y1 - radius, x1 - radius, y1);
  if (radius > 0.5f) {
    constexpr int kSegments = 6;
    const Vec2 centers[4] = {{x1 - radius, y0 + radius}, {x1 - radius, y1 - radius}, {x0 + radius, y1 - radius},
                             {x0 + radius, y0 + radius}};
    const float starts[4] = {-90, 0, 90, 180};
    for (int k = 0; k < 4; ++k) {
      int center = vertex(centers[k]);
      int previous = -1;
      for (int i = 0; i <= kSegments; ++i) {
        float a = (starts[k] + 90.0f * i / kSegments) * kDegToRad;
        int point = vertex({centers[k].x + std::cos(a) * radius, centers[k].y + std::sin(a) * radius});
        // The first point of an arc has no predecessor, so the 7 points give 6 triangles.
        if (previous >= 0) idx.insert(idx.end(), {center, previous, point});
        previous = point;
      }
    }
  }
  if (idx.empty()) return;
  RecordGeometry(nullptr, v, idx);
}

bool Painter::Visible(const Affine& m, Rect local, float margin) const {
  // All four corners are transformed, so that a turned rectangle gets a box around its whole
  // extent. The answer is cautious: a box may touch the target where the shape itself does not,
  // but a false means that nothing can show.
  Vec2 p[4] = {CanvasToPixel(m.Apply({local.x - margin, local.y - margin})), CanvasToPixel(m.Apply({local.Right() + margin, local.y - margin})),
               CanvasToPixel(m.Apply({local.Right() + margin, local.Top() + margin})), CanvasToPixel(m.Apply({local.x - margin, local.Top() + margin}))};
  SDL_Rect box = PixelBox(std::min({p[0].x, p[1].x, p[2].x, p[3].x}), std::min({p[0].y, p[1].y, p[2].y, p[3].y}),
                          std::max({p[0].x, p[1].x, p[2].x, p[3].x}), std::max({p[0].y, p[1].y, p[2].y, p[3].y}));
  SDL_Rect target{0, 0, targetW_, targetH_}, in;
  if (!Intersect(box, target, in)) return false;
  return pixelClips_.empty() || Intersect(in, pixelClips_.back(), in);
}

void Painter::DrawPanel(const PanelLook& look, const Affine& m, Rect local, Color tint, const void* owner) {
  if (local.w <= 0 || local.h <= 0 || scale_ <= 0 || tint.a <= 0) return;
  // Off screen (the carousel's far cards): no texture is made for it at all.
  float shadowReach = look.shadowSize + std::max(std::abs(look.shadowOffset.x), std::abs(look.shadowOffset.y));
  if (!Visible(m, local, shadowReach)) return;
  // A plain rectangle (a veil over the screen) is filled, not kept as a texture of its size.
  if (look.radius * scale_ < 0.5f && look.borderWidth <= 0 && look.shadowSize <= 0 && look.top == look.bottom) {
    Color c{look.top.r * tint.r, look.top.g * tint.g, look.top.b * tint.b, look.top.a * tint.a};
    FillRoundedRect(m, local, 0, c, c);
    return;
  }
  const float px = scale_ * SettledScale(m, RawKey('P', local.w, local.h, look.radius));
  int bw = std::max(1, static_cast<int>(std::lround(local.w * px)));
  int bh = std::max(1, static_cast<int>(std::lround(local.h * px)));
  float reach = look.shadowSize > 0 ? look.shadowSize + std::max(std::abs(look.shadowOffset.x), std::abs(look.shadowOffset.y)) : 0;
  int margin = static_cast<int>(std::ceil(reach * px));
  // The size comes first: kSizeBytes of it tell a new colour of a panel from a new size.
  constexpr std::size_t kSizeBytes = 3 * sizeof(int);
  std::string key = RawKey(bw, bh, margin, look.radius * px, ToSdl(look.top), ToSdl(look.bottom), look.borderWidth * px,
                           ToSdl(look.border), look.shadowSize * px, ToSdl(look.shadow), look.shadowOffset * px);
  if (owner) {
    std::string& last = panelOwners_[owner];
    if (last != key) {
      // Only a new colour at the same size retires the look before: a panel that changes size (a card
      // growing in the carousel) comes back to its sizes, and they are kept.
      if (!last.empty() && last.compare(0, kSizeBytes, key, 0, kSizeBytes) == 0) retiredPanels_.push_back(std::move(last));
      last = key;
    }
  }
  CachedTexture& c = panels_.Use(key, frame_);
  if (!c.texture) {
    PanelLook inPixels = look;
    inPixels.radius *= px;
    inPixels.borderWidth *= px;
    inPixels.shadowSize *= px;
    inPixels.shadowOffset = inPixels.shadowOffset * px;
    auto pic = RasterPanel(inPixels, bw, bh, margin);
    if (!MakeTexture(c, pic->width, pic->height, pic->pixels.data(), pic->Pitch(), SDL_PIXELFORMAT_RGBA32)) return;
  }
  float grow = margin / px;
  DrawQuad(c, m, {local.x - grow, local.y - grow, local.w + 2 * grow, local.h + 2 * grow}, tint);
}

void Painter::StrokeRoundedRect(const Affine& m, Rect local, float radius, float width, Color color) {
  if (color.a <= 0 || width <= 0) return;
  auto outer = RoundedOutline(local, radius, 6);
  // The line lies wholly inside local: its outer edge is the rectangle's outline and its inner
  // edge is drawn in by width.
  Rect in{local.x + width, local.y + width, local.w - 2 * width, local.h - 2 * width};
  auto inner = RoundedOutline(in, std::max(0.0f, radius - width), 6);
  // The ring below joins points with the same index, so both outlines must have the same number of
  // them.
  if (inner.size() != outer.size()) return;
  std::vector<SDL_Vertex> v;
  SDL_Color c = ToSdl(color);
  for (std::size_t i = 0; i < outer.size(); ++i) {
    Vec2 a = CanvasToPixel(m.Apply(outer[i])), b = CanvasToPixel(m.Apply(inner[i]));
    v.push_back({{a.x, a.y}, c, {0, 0}});
    v.push_back({{b.x, b.y}, c, {0, 0}});
  }
  std::vector<int> idx;
  int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    // Even vertices are outer, odd ones inner. Each step joins pair i to pair j with two
    // triangles, and j wraps to 0 after the last pair to close the ring.
    idx.insert(idx.end(), {2 * i, 2 * j, 2 * i + 1, 2 * i + 1, 2 * j, 2 * j + 1});
  }
  RecordGeometry(nullptr, v, idx);
}

void Painter::FillEllipse(const Affine& m, Rect local, Color color) {
  std::vector<Vec2> pts;
  Vec2 c = local.Center();
  for (int i = 0; i < 32; ++i) {
    float a = i * 2 * 3.14159265f / 32;
    pts.push_back({c.x + std::cos(a) * local.w / 2, c.y + std::sin(a) * local.h / 2});
  }
  FillFan(m, pts, std::vector<Color>(pts.size(), color));
}

void Painter::DrawQuad(const CachedTexture& texture, const Affine& m, Rect local, Color tint) {
  // A textured quad goes through RenderCopyEx (rotation and flip), which every renderer draws right;
  // SDL's software renderer maps textured geometry turned by a right angle wrongly.
  if (!texture.texture) return;
  Vec2 p0 = CanvasToPixel(m.Apply({local.x, local.y}));
  Vec2 p1 = CanvasToPixel(m.Apply({local.Right(), local.y}));
  Vec2 p3 = CanvasToPixel(m.Apply({local.x, local.Top()}));
  Vec2 across = p1 - p0, up = p3 - p0;
  float w = across.Length(), h = up.Length();
  if (w < 0.01f || h < 0.01f) return;
  SDL_Color c = ToSdl(tint);
  if (c.a == 0) return;
  Vec2 center = (p1 + p3) / 2;
  double angle = std::atan2(across.y, across.x) * kRadToDeg;
  bool mirrored = across.x * up.y - across.y * up.x > 0;
  bool upright = !mirrored && std::abs(angle) < 0.01;
  bool oneToOne = std::abs(w - texture.w) < 1.5f && std::abs(h - texture.h) < 1.5f;
  DrawOp op;
  op.mod = c;
  if (software_ && !upright) {
    // y down: the quad's top left corner is p3, its top right p3 + across, its bottom left p0.
    Vec2 corners[3] = {p3, p3 + across, p0};
    SDL_Rect box;
    const CachedTexture* turned = Turned(texture, corners, box);
    if (!turned) return;
    op.texture = turned->texture;
    op.textureId = turned->id;
    op.src = {0, 0, box.w, box.h};
    op.dst = {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w), static_cast<float>(box.h)};
    op.bounds = box;
    op.blend = SDL_BLENDMODE_BLEND;
    Record(op);
    return;
  }
  SDL_FRect dst{center.x - w / 2, center.y - h / 2, w, h};
  if (upright && oneToOne) {
    // Within a pixel of the picture's own size: copied one to one, the fastest copy there is.
    dst = {center.x - texture.w / 2.0f, center.y - texture.h / 2.0f, static_cast<float>(texture.w), static_cast<float>(texture.h)};
  }
  op.texture = texture.texture;
  op.textureId = texture.id;
  op.nearest = upright && !oneToOne && texture.w * texture.h >= kNearestArea;
  op.dst = dst;
  op.angle = upright ? 0 : angle;
  op.flipV = mirrored;
  // A solid picture drawn solid needs no blending, which saves software renderers most of the work.
  op.blend = texture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (upright) {
    op.bounds = PixelBox(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
  } else {
    Vec2 p2 = p1 + up;
    op.bounds = PixelBox(std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y}),
                         std::max({p0.x, p1.x, p2.x, p3.x}), std::max({p0.y, p1.y, p2.y, p3.y}));
  }
  Record(op);
}

// Returns a texture holding the source already turned and stretched into box, the whole pixels
// around the quad, or null when the quad is too large or has no area. The source is read through a
// lock, which needs the streaming textures MakeTexture creates for software renderers.
const CachedTexture* Painter::Turned(const CachedTexture& source, const Vec2 corners[3], SDL_Rect& box) {
  Vec2 tl = corners[0], tr = corners[1], bl = corners[2], br = tr + (bl - tl);
  float x0 = std::min({tl.x, tr.x, bl.x, br.x}), x1 = std::max({tl.x, tr.x, bl.x, br.x});
  float y0 = std::min({tl.y, tr.y, bl.y, br.y}), y1 = std::max({tl.y, tr.y, bl.y, br.y});
  int bx = static_cast<int>(std::floor(x0)), by = static_cast<int>(std::floor(y0));
  int bw = static_cast<int>(std::ceil(x1)) - bx, bh = static_cast<int>(std::ceil(y1)) - by;
  if (bw <= 0 || bh <= 0 || bw > 4096 || bh > 4096) return nullptr;
  box = {bx, by, bw, bh};
  // Screen pixel q = tl + s·ax + t·ay for source pixel (s, t); inverted for the sampler.
  Vec2 ax = (tr - tl) / static_cast<float>(source.w), ay = (bl - tl) / static_cast<float>(source.h);
  // A determinant near zero means that the quad has collapsed to a line, where the map from screen
  // to source has no inverse.
  float det = ax.x * ay.y - ax.y * ay.x;
  if (std::abs(det) < 1e-6f) return nullptr;
  SampleMap map;
  map.dux = ay.y / det;
  map.duy = -ay.x / det;
  map.dvx = -ax.y / det;
  map.dvy = ax.x / det;
  // The map starts at the box's corner, not at the quad's. Only the fraction between them enters,
  // so a quad moved by whole pixels, from x = 10.25 to 11.25 say, gives the same map and finds the
  // same copy.
  Vec2 o = Vec2{static_cast<float>(bx), static_cast<float>(by)} - tl;
  map.u0 = map.dux * o.x + map.duy * o.y;
  map.v0 = map.dvx * o.x + map.dvy * o.y;
  char key[160];
  // %a writes the floats exactly, so two turns that differ even slightly get separate keys and a
  // copy is not shown at the wrong angle.
  std::snprintf(key, sizeof key, "%llu|%dx%d|%a|%a|%a|%a|%a|%a", static_cast<unsigned long long>(source.id), bw, bh, map.u0,
                map.v0, map.dux, map.dvx, map.duy, map.dvy);
  if (CachedTexture* kept = turned_.Find(key)) {
    // Marks the copy as used in this frame, since eviction goes by how long an entry has been
    // unused.
    kept->lastUsed = frame_;
    return kept;
  }
  void* pixels = nullptr;
  int pitch = 0;
  // From here the source stays locked while it is sampled, so each way out below has to unlock it.
  if (SDL_LockTexture(source.texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  // A picture that turns (the spinning bottle) samples each frame into the texture of its frame before,
  // made large enough for any turn, instead of making a new one; its corner is copied.
  CachedTexture* c = turned_.Reuse(key, frame_, [&](const CachedTexture& t) {
    // Large enough for the box but not much larger: for a box 100 pixels wide, textures from 100
    // to 208 wide will do.
    return t.source == source.id && t.w >= bw && t.h >= bh && t.w <= bw * 2 + 8 && t.h <= bh * 2 + 8;
  });
  void* out = nullptr;
  int outPitch = 0;
  if (c && SDL_LockTexture(c->texture, nullptr, &out, &outPitch) == 0) {
    SampleTurned(static_cast<const std::uint32_t*>(pixels), source.w, source.h, pitch / 4, static_cast<std::uint32_t*>(out), bw,
                 bh, outPitch / 4, map);
    SDL_UnlockTexture(c->texture);
    // The pixels were rewritten in place, so without a new id the call could hash as before and
    // the turn would not be redrawn.
    c->id = ++nextTextureId_;
  } else {
    // The diagonal of the box leaves room for the boxes of later angles. A box of 60 by 80 gives a
    // side of 100.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(bw) * bw + static_cast<float>(bh) * bh)));
    int tw = std::max(bw, std::min(side, 4096)), th = std::max(bh, std::min(side, 4096));
    std::vector<std::uint32_t> sampled(static_cast<std::size_t>(tw) * th);
    SampleTurned(static_cast<const std::uint32_t*>(pixels), source.w, source.h, pitch / 4, sampled.data(), bw, bh, tw, map);
    c = &turned_.Use(key, frame_);
    if (!MakeTexture(*c, tw, th, sampled.data(), tw * 4, textureFormat_)) {
      SDL_UnlockTexture(source.texture);
      return nullptr;
    }
    // MakeTexture counted an upload, but this one is counted as a turned copy below.
    --stats_.textureUploads;
  }
  SDL_UnlockTexture(source.texture);
  // Lets a later call for the same source pixels recognise this texture as one it may reuse.
  c->source = source.id;
  c->opaque = false;
  ++stats_.turnedCopies;
  return c;
}

CachedTexture* Painter::Upload(const Picture& picture) {
  // One entry per picture id. A new version or size makes the texture again in the same entry, so
  // older versions do not pile up in the cache.
  CachedTexture& c = pictures_.Use(picture.id, frame_);
  if (c.texture && c.version == picture.version && c.w == picture.width && c.h == picture.height) return &c;
  // A pixel buffer shorter than its stated size is refused, because the conversion reads pitch
  // times height bytes from it.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() < static_cast<std::size_t>(picture.Pitch()) * picture.height)
    return nullptr;
  Uint32 format = picture.format == Picture::Format::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  if (!MakeTexture(c, picture.width, picture.height, picture.pixels.data(), picture.Pitch(), format)) return nullptr;
  c.version = picture.version;
  return &c;
}

void Painter::DrawPicture(const Picture& picture, const Affine& m, Rect local, Color tint, bool ellipse) {
  if (!Visible(m, local, 0)) return;
  CachedTexture* t = Upload(picture);
  if (!t) return;
  if (!ellipse) {
    DrawQuad(*t, m, local, tint);
    return;
  }
  // A disc shows the middle of the picture at its own proportions, as a seat's photo should.
  float pictureAspect = static_cast<float>(picture.width) / picture.height;
  float discAspect = local.h != 0 ? std::abs(local.w / local.h) : 1.0f;
  Vec2 uvHalf{0.5f, 0.5f};
  // The longer side is cropped evenly about the middle. A picture of 200 by 100 in a round disc
  // has aspects 2 and 1, so uvHalf.x = 0.25 and u runs from 0.25 to 0.75 while v keeps its full
  // range.
  if (pictureAspect > discAspect) uvHalf.x = 0.5f * discAspect / pictureAspect;
  else uvHalf.y = 0.5f * pictureAspect / discAspect;
  DrawTexturedEllipse(*t, m, local, tint, uvHalf);
}

void Painter::DrawTexturedEllipse(const CachedTexture& texture, const Affine& m, Rect local, Color tint, Vec2 uvHalf) {
  constexpr int kSteps = 40;
  SDL_Color c = ToSdl(tint);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  Vec2 center = local.Center();
  Vec2 pc = CanvasToPixel(m.Apply(center));
  v.push_back({{pc.x, pc.y}, c, {0.5f, 0.5f}});
  for (int i = 0; i < kSteps; ++i) {
    float a = i * 2 * 3.14159265f / kSteps;
    // The sine is subtracted because texture rows run down while canvas y runs up; added, it would
    // show the picture upside down.
    float u = 0.5f + std::cos(a) * uvHalf.x, w = 0.5f - std::sin(a) * uvHalf.y;
    Vec2 px = CanvasToPixel(m.Apply({center.x + std::cos(a) * local.w / 2, center.y + std::sin(a) * local.h / 2}));
    v.push_back({{px.x, px.y}, c, {u, w}});
    idx.insert(idx.end(), {0, i + 1, (i + 1) % kSteps + 1});
  }
  RecordGeometry(&texture, v, idx);
}

void Painter::ArtSize(Rect local, int& bw, int& bh, float worldScale, bool shareSizes) const {
  // Draw the vector art at the size of its rectangle on this screen. Transforms (a pop, a pulse, a turn)
  // then only stretch the same picture instead of drawing the art again at every size.
  float w = std::abs(local.w) * scale_ * worldScale, h = std::abs(local.h) * scale_ * worldScale;
  auto bucket = [](float v) { return std::max(8, static_cast<int>(std::ceil(v / 16.0f)) * 16); };
  bool exact = !shareSizes || std::max(w, h) >= kExactArtSide;
  bw = std::min(exact ? std::max(1, static_cast<int>(std::lround(w))) : bucket(w), 4096);
  bh = std::min(exact ? std::max(1, static_cast<int>(std::lround(h))) : bucket(h), 4096);
}

// Has large art rasterized ahead of its first draw. The size comes from ArtSize, as in DrawSprite,
// so local must be the rectangle it will be drawn in, or the prepared picture will not be the one
// asked for.
void Painter::Prepare(const std::shared_ptr<Sprite>& sprite, Rect local) {
  if (!sprite || !sprite->IsVector() || scale_ <= 0) return;
  int bw = 0, bh = 0;
  ArtSize(local, bw, bh);
  // Only art slow to draw is worth a worker; small art is drawn on the spot.
  if (bw * bh < 256 * 256) return;
  // This pointer refers to the svg bytes but shares ownership of the sprite, so the bytes stay
  // alive for as long as the raster cache holds it.
  rasterCache_.Prepare(std::shared_ptr<const Bytes>(sprite, &sprite->svg), bw, bh);
}

void Painter::EnterScene(std::uint64_t scene) {
  if (scene == scene_) return;
  if (scene_ != 0) ForgetAll();
  scene_ = scene;
}

bool Painter::LookAhead(std::uint64_t scene) {
  if (scene == lookedAhead_ && scale_ == lookedAheadScale_) return false;
  lookedAhead_ = scene;
  lookedAheadScale_ = scale_;
  return true;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& m, Rect local, Color tint, bool shareSizes) {
  if (!sprite.IsVector()) {
    if (sprite.picture) DrawPicture(*sprite.picture, m, local, tint);
    return;
  }
  if (!Visible(m, local, 0)) return;
  int bw = 0, bh = 0;
  ArtSize(local, bw, bh, 1, shareSizes);
  // Art held at a scale is drawn at its size on screen; particles keep their steps.
  if (!shareSizes) {
    if (float settled = SettledScale(m, sprite.name + RawKey(local.w, local.h)); settled != 1) ArtSize(local, bw, bh, settled, shareSizes);
  }
  // Large art in a solid tint (a backdrop lit in a deck's colour) has the tint drawn into its pixels.
  SDL_Color t = ToSdl(tint);
  bool bake = t.a == 255 && (t.r != 255 || t.g != 255 || t.b != 255) && bw * bh >= 256 * 256;
  char key[64];
  std::snprintf(key, sizeof key, "@%dx%d|%02x%02x%02x", bw, bh, bake ? t.r : 255, bake ? t.g : 255, bake ? t.b : 255);
  CachedTexture& c = sprites_.Use(sprite.name + key, frame_);
  if (!c.texture) {
    // Large art not kept yet is drawn on the worker; the frame goes on without it.
    auto pic = bw * bh >= 256 * 256 ? rasterCache_.RasterOrLater(sprite.svg, bw, bh) : rasterCache_.Raster(sprite.svg, bw, bh);
    if (!pic) {
      awaitingArt_ = true;
      return;
    }
    Uint32 format = pic->format == Picture::Format::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    if (!MakeTexture(c, pic->width, pic->height, pic->pixels.data(), pic->Pitch(), format, bake ? tint : Color{1, 1, 1, 1}))
      return;
  }
  DrawQuad(c, m, local, bake ? Color{1, 1, 1, 1} : tint);
}

TextLines Painter::MeasureText(const std::string& text, const TextStyle& style, Vec2 boxSize) {
  // Lays out with the same scale and truncated box size as TextTexture, so the measured lines are
  // those that get drawn.
  return LayoutText(fonts_, text, style, scale_, static_cast<int>(boxSize.x * scale_),
                    static_cast<int>(boxSize.y * scale_));
}

CachedTexture* Painter::TextTexture(const std::string& text, const TextStyle& style, Vec2 boxSize, float worldScale) {
  const float scale = scale_ * worldScale;
  int bw = static_cast<int>(boxSize.x * scale), bh = static_cast<int>(boxSize.y * scale);
  SDL_Color col = ToSdl(style.color), oc = ToSdl(style.outlineColor), sc = ToSdl(style.shadowColor);
  std::string key = RawKey(bw, bh, style.bold, style.hAlign, style.wrap, style.size, style.minSize, scale, col, style.outline,
                           oc, style.shadowOffset, sc, style.lineSpacing) + text;
  CachedTexture& c = texts_.Use(key, frame_);
  if (c.texture) return &c;

  TextLines lines = LayoutText(fonts_, text, style, scale, bw, bh);
  SDL_Surface* canvas = RasterText(fonts_, lines, style, scale);
  if (!canvas) return nullptr;
  bool made = MakeTexture(c, canvas->w, canvas->h, canvas->pixels, canvas->pitch, canvas->format->format);
  c.fits = lines.fits;
  SDL_FreeSurface(canvas);
  if (!made) return nullptr;
  --stats_.textureUploads;
  ++stats_.textRenders;
  return &c;
}

Vec2 Painter::DrawText(const std::string& text, const TextStyle& style, const Affine& m, Rect box, float alpha) {
  if (text.empty() || scale_ <= 0) return {0, 0};
  const float worldScale = SettledScale(m, RawKey('T', box.w, box.h) + text);
  CachedTexture* c = TextTexture(text, style, {box.w, box.h}, worldScale);
  if (!c) return {0, 0};
  float w = c->w / (scale_ * worldScale), h = c->h / (scale_ * worldScale);
  float pad = (style.outline + std::max(std::abs(style.shadowOffset.x), std::abs(style.shadowOffset.y)));
  float x = box.x - pad;
  if (style.hAlign == HAlign::Center) x = box.x + (box.w - w) / 2;
  if (style.hAlign == HAlign::Right) x = box.Right() - w + pad;
  float y = box.Top() - h + pad;
  if (style.vAlign == VAlign::Middle) y = box.y + (box.h - h) / 2;
  if (style.vAlign == VAlign::Bottom) y = box.y - pad;
  // A text too long for its box even at its smallest size is cut at the box rather than spilling over
  // whatever lies around it.
  if (!c->fits) {
    Vec2 a = m.Apply({box.x - pad, box.y - pad}), b = m.Apply({box.Right() + pad, box.Top() + pad});
    PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  }
  DrawQuad(*c, m, {x, y, w, h}, {1, 1, 1, alpha});
  if (!c->fits) PopClip();
  return {w - 2 * pad, h - 2 * pad};
}

void Painter::PushClip(Rect canvas) {
  // A nested clip can only narrow the one around it. Record therefore needs to look at the
  // innermost clip alone.
  if (!clips_.empty()) {
    const Rect& o = clips_.back();
    float x0 = std::max(o.x, canvas.x), y0 = std::max(o.y, canvas.y);
    float x1 = std::min(o.Right(), canvas.Right()), y1 = std::min(o.Top(), canvas.Top());
    // Clips that do not meet leave a size of zero rather than a negative one, and Record then
    // drops whatever is drawn until the matching PopClip.
    canvas = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(canvas);
  // The top edge in canvas terms is the smaller y in pixels, so this corner becomes the origin of
  // the pixel rectangle.
  Vec2 tl = CanvasToPixel({canvas.x, canvas.Top()});
  SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
             static_cast<int>(std::ceil(canvas.w * scale_)), static_cast<int>(std::ceil(canvas.h * scale_))};
  pixelClips_.push_back(r);
}

void Painter::PopClip() {
  // The two stacks grow and shrink together, one in canvas units for nesting and one in pixels for
  // recording. A pop without a push does nothing.
  if (!clips_.empty()) clips_.pop_back();
  if (!pixelClips_.empty()) pixelClips_.pop_back();
}

}  // namespace engine
