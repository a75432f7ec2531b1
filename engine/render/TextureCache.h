#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine {

// A texture kept between frames with what it was made from.
struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  std::uint32_t version = 0;
  std::uint64_t id = 0;  // new whenever the pixels are: what the frame's calls are compared by
  std::int64_t lastUsed = 0;
  bool fits = true;     // texts: false when even the smallest size overflows the box
  bool opaque = false;  // every pixel is solid: copied without blending
  std::uint64_t source = 0;  // turned copies: the id of the texture they were sampled from
};

// Textures by key, owned here and dropped once unused for `keepFrames` frames.
template <class Key>
class TextureCache {
 public:
  explicit TextureCache(std::int64_t keepFrames) : keepFrames_(keepFrames) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry for a key (new ones are empty), marked as used in this frame.
  CachedTexture& Use(const Key& key, std::int64_t frame) {
    CachedTexture& c = entries_[key];
    c.lastUsed = frame;
    return c;
  }
  CachedTexture* Find(const Key& key) {
    auto it = entries_.find(key);
    return it == entries_.end() || !it->second.texture ? nullptr : &it->second;
  }
  void Evict(std::int64_t frame) { Evict(frame, keepFrames_); }
  void Evict(std::int64_t frame, std::int64_t keepFrames) {
    std::erase_if(entries_, [&](auto& kv) {
      if (frame - kv.second.lastUsed <= keepFrames) return false;
      SDL_DestroyTexture(kv.second.texture);
      return true;
    });
  }
  // An entry not used in this frame that `fits` (a texture to draw new pixels into), moved to `key`
  // and marked as used; null when there is none.
  template <class Fits>
  CachedTexture* Reuse(const Key& key, std::int64_t frame, Fits fits) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.lastUsed >= frame || !it->second.texture || !fits(it->second)) continue;
      CachedTexture c = it->second;
      entries_.erase(it);
      c.lastUsed = frame;
      return &(entries_[key] = c);
    }
    return nullptr;
  }
  // Drops the textures used longest ago, but not in this frame, until they take at most maxBytes.
  void Trim(std::size_t maxBytes, std::int64_t frame) {
    std::size_t total = 0;
    for (auto& [key, c] : entries_) total += static_cast<std::size_t>(c.w) * c.h * 4;
    while (total > maxBytes) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUsed < frame && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed)) oldest = it;
      if (oldest == entries_.end()) return;
      total -= static_cast<std::size_t>(oldest->second.w) * oldest->second.h * 4;
      SDL_DestroyTexture(oldest->second.texture);
      entries_.erase(oldest);
    }
  }
  void Clear() {
    for (auto& [key, c] : entries_) SDL_DestroyTexture(c.texture);
    entries_.clear();
  }

 private:
  std::int64_t keepFrames_;
  std::unordered_map<Key, CachedTexture> entries_;
};

}  // namespace engine
