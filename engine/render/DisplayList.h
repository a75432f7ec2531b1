#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One drawing call kept until the end of the frame: a texture copy or a list of triangles, with the
// state it draws with, the pixels it can touch and a hash of everything that decides those pixels.
struct DrawOp {
  enum class Kind : std::uint8_t { Copy, Geometry };
  Kind kind = Kind::Copy;
  SDL_Texture* texture = nullptr;
  std::uint64_t textureId = 0;  // changes whenever the texture's pixels do
  SDL_FRect dst{};              // copies
  SDL_Rect src{};               // copies: the part of the texture copied; empty for all of it
  double angle = 0;             // copies: degrees, clockwise on screen
  bool flipV = false;
  bool nearest = false;         // copies: stretched by nearest pixels rather than linearly
  SDL_Color mod{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // triangles
  SDL_Rect clip{};
  bool clipped = false;
  SDL_Rect bounds{};  // target pixels, inside the clip
  std::uint64_t hash = 0;
};

// The calls of one frame with the vertices of its triangles.
struct FrameCalls {
  std::vector<DrawOp> ops;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int width = 0, height = 0;
  std::uint64_t backgroundHash = 0;  // the clear colour and the bars

  void Clear() {
    ops.clear();
    vertices.clear();
    indices.clear();
  }
};

std::uint64_t HashBytes(std::uint64_t seed, const void* data, std::size_t size);

// Pixels that differ between two frames' calls: calls that appeared, went away, or moved in the drawing
// order (calls of the longest run kept in order stay put). Both frames share one target size.
std::vector<SDL_Rect> ChangedArea(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now);

// Joins rectangles that overlap or lie close until at most maxRects are left, each inside the target.
std::vector<SDL_Rect> MergeRects(std::vector<SDL_Rect> rects, int maxRects, SDL_Rect target);

inline bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
  int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w, y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
  out = {x0, y0, x1 - x0, y1 - y0};
  return out.w > 0 && out.h > 0;
}

}  // namespace engine
