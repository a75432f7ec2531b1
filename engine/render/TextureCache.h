#pragma once

#include <SDL.h>

#include <algorithm>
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
  // When the entry used longest ago, but not in this frame, was last used; `frame` when there is none.
  std::int64_t OldestUse(std::int64_t frame) const {
    std::int64_t oldest = frame;
    for (const auto& [key, c] : entries_) oldest = std::min(oldest, c.lastUsed < frame ? c.lastUsed : frame);
    return oldest;
  }
  // Drops that entry; the bytes it took.
  std::size_t DropOldest(std::int64_t frame) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.lastUsed < frame && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed)) oldest = it;
    if (oldest == entries_.end()) return 0;
    std::size_t bytes = static_cast<std::size_t>(oldest->second.w) * oldest->second.h * 4;
    SDL_DestroyTexture(oldest->second.texture);
    entries_.erase(oldest);
    return bytes;
  }
  // Drops the texture of a key unless it was used in this frame.
  void DropUnlessUsed(const Key& key, std::int64_t frame) {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.lastUsed >= frame) return;
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
  // The pixel bytes of the textures kept.
  std::size_t Bytes() const {
    std::size_t total = 0;
    for (const auto& [key, c] : entries_) total += static_cast<std::size_t>(c.w) * c.h * 4;
    return total;
  }
  std::size_t Count() const { return entries_.size(); }
  void Clear() {
    for (auto& [key, c] : entries_) SDL_DestroyTexture(c.texture);
    entries_.clear();
  }

 private:
  std::int64_t keepFrames_;
  std::unordered_map<Key, CachedTexture> entries_;
};

}  // namespace engine
