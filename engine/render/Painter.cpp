#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Images.h"
#include "engine/sdl/SdlImages.h"
#include "engine/render/SdlColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRaster.h"

namespace engine {

namespace {

constexpr std::int64_t kKeepFrames = 180;  // textures unused this long are dropped
constexpr int kHalfResolutionArea = 600 * 1000;

// The outline of a rounded rectangle, counterclockwise, a few points per corner.
std::vector<Vec2> RoundedOutline(Rect r, float radius, int segments) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  std::vector<Vec2> pts;
  if (radius <= 0.5f) return {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Top()}, {r.x, r.Top()}};
  const Vec2 centers[4] = {{r.Right() - radius, r.y + radius},
                           {r.Right() - radius, r.Top() - radius},
                           {r.x + radius, r.Top() - radius},
                           {r.x + radius, r.y + radius}};
  const float starts[4] = {-90, 0, 90, 180};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= segments; ++i) {
      float a = (starts[c] + 90.0f * i / segments) * kDegToRad;
      pts.push_back({centers[c].x + std::cos(a) * radius, centers[c].y + std::sin(a) * radius});
    }
  return pts;
}

// Marks a texture whose picture has no transparent pixel.
void MarkSolid(SDL_Texture* texture, const Picture& picture) {
  bool solid = picture.format == Picture::Format::RGB24;
  if (!solid) {
    solid = true;
    for (std::size_t i = 3; i < picture.pixels.size() && solid; i += 4) solid = picture.pixels[i] == 255;
  }
  static char yes;
  SDL_SetTextureUserData(texture, solid ? &yes : nullptr);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Images& images)
    : renderer_(renderer), rasterCache_(images), pictures_(kKeepFrames), sprites_(kKeepFrames), texts_(kKeepFrames),
      panels_(kKeepFrames) {}

Painter::~Painter() = default;

void Painter::BeginFrame(int pixelWidth, int pixelHeight, Color clear) {
  ++frame_;
  targetW_ = pixelWidth;
  targetH_ = pixelHeight;
  scale_ = std::min(pixelWidth / Scene::kCanvasWidth, pixelHeight / Scene::kCanvasHeight);
  offsetX_ = (pixelWidth - Scene::kCanvasWidth * scale_) / 2;
  offsetY_ = (pixelHeight - Scene::kCanvasHeight * scale_) / 2;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color c = ToSdl(clear);
  SDL_Rect canvas{static_cast<int>(std::lround(offsetX_)), static_cast<int>(std::lround(offsetY_)),
                  static_cast<int>(std::lround(Scene::kCanvasWidth * scale_)),
                  static_cast<int>(std::lround(Scene::kCanvasHeight * scale_))};
  bool bars = canvas.x > 0 || canvas.y > 0;
  if (bars) SDL_SetRenderDrawColor(renderer_, 8, 4, 18, 255);
  else SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  if (bars) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &canvas);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  clips_.clear();
}

void Painter::EndFrame() {
  sprites_.Evict(frame_);
  texts_.Evict(frame_);
  panels_.Evict(frame_);
  pictures_.Evict(frame_);
}

Vec2 Painter::CanvasToPixel(Vec2 p) const {
  return {offsetX_ + p.x * scale_, offsetY_ + (Scene::kCanvasHeight - p.y) * scale_};
}

Vec2 Painter::PixelToCanvas(Vec2 p) const {
  return {(p.x - offsetX_) / scale_, Scene::kCanvasHeight - (p.y - offsetY_) / scale_};
}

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
    idx.insert(idx.end(), {0, i, i % static_cast<int>(outline.size()) + 1});
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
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
    Color c = Color::Lerp(bottom, top, (p.y - local.y) / local.h);
    v.push_back({{px.x, px.y}, ToSdl(c), {0, 0}});
    return static_cast<int>(v.size()) - 1;
  };
  auto quad = [&](float x0, float y0, float x1, float y1) {
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    int a = vertex({x0, y0}), b = vertex({x1, y0}), c = vertex({x1, y1}), d = vertex({x0, y1});
    idx.insert(idx.end(), {a, b, c, a, c, d});
  };
  float x0 = local.x, x1 = local.Right(), y0 = local.y, y1 = local.Top();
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
        if (previous >= 0) idx.insert(idx.end(), {center, previous, point});
        previous = point;
      }
    }
  }
  if (idx.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Painter::DrawPanel(const PanelLook& look, const Affine& m, Rect local, Color tint) {
  if (local.w <= 0 || local.h <= 0 || scale_ <= 0) return;
  int bw = std::max(1, static_cast<int>(std::lround(local.w * scale_)));
  int bh = std::max(1, static_cast<int>(std::lround(local.h * scale_)));
  float reach = look.shadowSize > 0 ? look.shadowSize + std::max(std::abs(look.shadowOffset.x), std::abs(look.shadowOffset.y)) : 0;
  int margin = static_cast<int>(std::ceil(reach * scale_));
  char key[320];
  SDL_Color t = ToSdl(look.top), b = ToSdl(look.bottom), br = ToSdl(look.border), sh = ToSdl(look.shadow);
  std::snprintf(key, sizeof key, "%dx%d|%d|%.2f|%02x%02x%02x%02x|%02x%02x%02x%02x|%.2f|%02x%02x%02x%02x|%.2f|%02x%02x%02x%02x|%.2f,%.2f",
                bw, bh, margin, look.radius * scale_, t.r, t.g, t.b, t.a, b.r, b.g, b.b, b.a, look.borderWidth * scale_,
                br.r, br.g, br.b, br.a, look.shadowSize * scale_, sh.r, sh.g, sh.b, sh.a, look.shadowOffset.x * scale_,
                look.shadowOffset.y * scale_);
  CachedTexture& c = panels_.Use(key, frame_);
  if (!c.texture) {
    PanelLook px = look;
    px.radius *= scale_;
    px.borderWidth *= scale_;
    px.shadowSize *= scale_;
    px.shadowOffset = px.shadowOffset * scale_;
    auto pic = RasterPanel(px, bw, bh, margin);
    c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pic->width, pic->height);
    if (!c.texture) return;
    SDL_UpdateTexture(c.texture, nullptr, pic->pixels.data(), pic->Pitch());
    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
    MarkSolid(c.texture, *pic);
    ++stats_.textureUploads;
  }
  float grow = margin / scale_;
  DrawQuad(c.texture, m, {local.x - grow, local.y - grow, local.w + 2 * grow, local.h + 2 * grow}, tint);
}

void Painter::StrokeRoundedRect(const Affine& m, Rect local, float radius, float width, Color color) {
  if (color.a <= 0 || width <= 0) return;
  auto outer = RoundedOutline(local, radius, 6);
  Rect in{local.x + width, local.y + width, local.w - 2 * width, local.h - 2 * width};
  auto inner = RoundedOutline(in, std::max(0.0f, radius - width), 6);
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
    idx.insert(idx.end(), {2 * i, 2 * j, 2 * i + 1, 2 * i + 1, 2 * j, 2 * j + 1});
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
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

void Painter::DrawQuad(SDL_Texture* texture, const Affine& m, Rect local, Color tint) {
  // A textured quad goes through RenderCopyEx (rotation and flip), which every renderer draws right;
  // SDL's software renderer maps textured geometry turned by a right angle wrongly.
  Vec2 p0 = CanvasToPixel(m.Apply({local.x, local.y}));
  Vec2 p1 = CanvasToPixel(m.Apply({local.Right(), local.y}));
  Vec2 p3 = CanvasToPixel(m.Apply({local.x, local.Top()}));
  Vec2 across = p1 - p0, up = p3 - p0;
  float w = across.Length(), h = up.Length();
  if (w < 0.01f || h < 0.01f) return;
  Vec2 center = (p1 + p3) / 2;
  SDL_FRect dst{center.x - w / 2, center.y - h / 2, w, h};
  double angle = std::atan2(across.y, across.x) * kRadToDeg;
  bool mirrored = across.x * up.y - across.y * up.x > 0;
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // A solid picture drawn solid needs no blending, which saves software renderers most of the work.
  bool solid = SDL_GetTextureUserData(texture) != nullptr && c.a == 255;
  SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Upright quads take the plain copy, which software renderers do far faster.
  if (!mirrored && std::abs(angle) < 0.01) SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  else SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

SDL_Texture* Painter::Upload(const Picture& picture) {
  CachedTexture& c = pictures_.Use(picture.id, frame_);
  if (c.texture && c.version == picture.version && c.w == picture.width && c.h == picture.height) return c.texture;
  if (c.texture) SDL_DestroyTexture(c.texture);
  c.texture = nullptr;
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() < static_cast<std::size_t>(picture.Pitch()) * picture.height)
    return nullptr;
  Uint32 format = picture.format == Picture::Format::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  c.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
  if (!c.texture) return nullptr;
  SDL_UpdateTexture(c.texture, nullptr, picture.pixels.data(), picture.Pitch());
  SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
  MarkSolid(c.texture, picture);
  c.version = picture.version;
  c.w = picture.width;
  c.h = picture.height;
  ++stats_.textureUploads;
  return c.texture;
}

void Painter::DrawPicture(const Picture& picture, const Affine& m, Rect local, Color tint, bool ellipse) {
  SDL_Texture* t = Upload(picture);
  if (!t) return;
  if (!ellipse) {
    DrawQuad(t, m, local, tint);
    return;
  }
  // A disc shows the middle of the picture at its own proportions, as a seat's photo should.
  float pictureAspect = static_cast<float>(picture.width) / picture.height;
  float discAspect = local.h != 0 ? std::abs(local.w / local.h) : 1.0f;
  Vec2 uvHalf{0.5f, 0.5f};
  if (pictureAspect > discAspect) uvHalf.x = 0.5f * discAspect / pictureAspect;
  else uvHalf.y = 0.5f * pictureAspect / discAspect;
  DrawTexturedEllipse(t, m, local, tint, uvHalf);
}

void Painter::DrawTexturedEllipse(SDL_Texture* texture, const Affine& m, Rect local, Color tint, Vec2 uvHalf) {
  constexpr int kSteps = 40;
  SDL_Color c = ToSdl(tint);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  Vec2 center = local.Center();
  Vec2 pc = CanvasToPixel(m.Apply(center));
  v.push_back({{pc.x, pc.y}, c, {0.5f, 0.5f}});
  for (int i = 0; i < kSteps; ++i) {
    float a = i * 2 * 3.14159265f / kSteps;
    float u = 0.5f + std::cos(a) * uvHalf.x, w = 0.5f - std::sin(a) * uvHalf.y;
    Vec2 px = CanvasToPixel(m.Apply({center.x + std::cos(a) * local.w / 2, center.y + std::sin(a) * local.h / 2}));
    v.push_back({{px.x, px.y}, c, {u, w}});
    idx.insert(idx.end(), {0, i + 1, (i + 1) % kSteps + 1});
  }
  SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& m, Rect local, Color tint) {
  if (!sprite.IsVector()) {
    if (sprite.picture) DrawPicture(*sprite.picture, m, local, tint);
    return;
  }
  // Draw the vector art at the size of its rectangle on this screen, rounded up. Transforms (a pop, a
  // pulse, a turn) then only stretch the same picture instead of drawing the art again at every size.
  float w = std::abs(local.w) * scale_, h = std::abs(local.h) * scale_;
  auto bucket = [](float v) { return std::max(8, static_cast<int>(std::ceil(v / 16.0f)) * 16); };
  int bw = std::min(bucket(w), 2048), bh = std::min(bucket(h), 2048);
  // Art that fills the screen is soft by nature and the slowest to draw: it is drawn at half size.
  if (bw * bh > kHalfResolutionArea) {
    bw = bucket(bw / 2.0f);
    bh = bucket(bh / 2.0f);
  }
  std::string key = sprite.name + "@" + std::to_string(bw) + "x" + std::to_string(bh);
  CachedTexture& c = sprites_.Use(key, frame_);
  if (!c.texture) {
    auto pic = rasterCache_.Raster(sprite.svg, bw, bh);
    if (!pic) return;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    c.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, pic->width, pic->height);
    if (!c.texture) return;
    SDL_UpdateTexture(c.texture, nullptr, pic->pixels.data(), pic->Pitch());
    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
    MarkSolid(c.texture, *pic);
    ++stats_.textureUploads;
  }
  DrawQuad(c.texture, m, local, tint);
}

TextLines Painter::MeasureText(const std::string& text, const TextStyle& style, Vec2 boxSize) {
  return LayoutText(fonts_, text, style, scale_, static_cast<int>(boxSize.x * scale_),
                    static_cast<int>(boxSize.y * scale_));
}

CachedTexture* Painter::TextTexture(const std::string& text, const TextStyle& style, Vec2 boxSize) {
  int bw = static_cast<int>(boxSize.x * scale_), bh = static_cast<int>(boxSize.y * scale_);
  SDL_Color col = ToSdl(style.color), oc = ToSdl(style.outlineColor), sc = ToSdl(style.shadowColor);
  char head[256];
  std::snprintf(head, sizeof head, "%d|%d|%d|%d|%d|%.2f|%.2f|%.2f|%02x%02x%02x%02x|%.2f|%02x%02x%02x%02x|%.2f,%.2f|%02x%02x%02x%02x|%.3f|%.3f|",
                bw, bh, style.bold, static_cast<int>(style.hAlign), style.wrap, style.size, style.minSize, scale_,
                col.r, col.g, col.b, col.a, style.outline, oc.r, oc.g, oc.b, oc.a, style.shadowOffset.x,
                style.shadowOffset.y, sc.r, sc.g, sc.b, sc.a, style.lineSpacing, 0.0);
  std::string key = head + text;
  CachedTexture& c = texts_.Use(key, frame_);
  if (c.texture) return &c;

  TextLines lines = LayoutText(fonts_, text, style, scale_, bw, bh);
  SDL_Surface* canvas = RasterText(fonts_, lines, style, scale_);
  if (!canvas) return nullptr;
  c.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
  c.w = canvas->w;
  c.h = canvas->h;
  c.fits = lines.fits;
  SDL_FreeSurface(canvas);
  if (!c.texture) return nullptr;
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  ++stats_.textRenders;
  return &c;
}

Vec2 Painter::DrawText(const std::string& text, const TextStyle& style, const Affine& m, Rect box, float alpha) {
  if (text.empty() || scale_ <= 0) return {0, 0};
  CachedTexture* c = TextTexture(text, style, {box.w, box.h});
  if (!c) return {0, 0};
  float w = c->w / scale_, h = c->h / scale_;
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
  DrawQuad(c->texture, m, {x, y, w, h}, {1, 1, 1, alpha});
  if (!c->fits) PopClip();
  return {w - 2 * pad, h - 2 * pad};
}

void Painter::PushClip(Rect canvas) {
  if (!clips_.empty()) {
    const Rect& o = clips_.back();
    float x0 = std::max(o.x, canvas.x), y0 = std::max(o.y, canvas.y);
    float x1 = std::min(o.Right(), canvas.Right()), y1 = std::min(o.Top(), canvas.Top());
    canvas = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(canvas);
  Vec2 tl = CanvasToPixel({canvas.x, canvas.Top()});
  SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
             static_cast<int>(std::ceil(canvas.w * scale_)), static_cast<int>(std::ceil(canvas.h * scale_))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  Rect canvas = clips_.back();
  clips_.pop_back();
  PushClip(canvas);
}

}  // namespace engine
