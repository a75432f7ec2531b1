#include "engine/render/DisplayList.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine {

std::uint64_t HashBytes(std::uint64_t seed, const void* data, std::size_t size) {
  // Eight bytes at a time, mixed as splitmix64 does: fast, and one changed bit changes the whole hash.
  auto mix = [](std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    return h ^ (h >> 31);
  };
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = seed ^ (size * 0x9e3779b97f4a7c15ull);
  for (; size >= 8; size -= 8, p += 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = mix(h ^ w) + 0x9e3779b97f4a7c15ull;
  }
  if (size) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, size);
    h = mix(h ^ w ^ 0xff);
  }
  return mix(h);
}

std::vector<SDL_Rect> ChangedArea(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now) {
  std::vector<SDL_Rect> changed;
  // Pair each call with an equal one of the frame before, first come first served.
  std::unordered_map<std::uint64_t, std::vector<int>> waiting;
  waiting.reserve(before.size());
  for (int i = static_cast<int>(before.size()) - 1; i >= 0; --i) waiting[before[i].hash].push_back(i);
  std::vector<int> match(now.size(), -1);
  std::vector<char> kept(before.size(), 0);
  for (std::size_t i = 0; i < now.size(); ++i) {
    auto it = waiting.find(now[i].hash);
    if (it == waiting.end() || it->second.empty()) continue;
    match[i] = it->second.back();
    it->second.pop_back();
  }
  // The longest run of paired calls still in the same order stays; any other paired call changed its
  // place among the calls it overlaps, so its pixels are redrawn.
  std::vector<int> tails, tailAt, parent(now.size(), -1);
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (match[i] < 0) continue;
    auto pos = std::lower_bound(tails.begin(), tails.end(), match[i]) - tails.begin();
    if (pos == static_cast<long>(tails.size())) {
      tails.push_back(match[i]);
      tailAt.push_back(static_cast<int>(i));
    } else {
      tails[pos] = match[i];
      tailAt[pos] = static_cast<int>(i);
    }
    parent[i] = pos > 0 ? tailAt[pos - 1] : -1;
  }
  std::vector<char> inOrder(now.size(), 0);
  for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = parent[i]) inOrder[i] = 1;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (match[i] >= 0 && inOrder[i]) {
      kept[match[i]] = 1;
      continue;
    }
    changed.push_back(now[i].bounds);
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!kept[i]) changed.push_back(before[i].bounds);
  return changed;
}

namespace {

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Joining costs the pixels the union adds to what the two cover; touching or overlapping pairs, or pairs
// whose union wastes little, are joined at once.
long long Waste(const SDL_Rect& a, const SDL_Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

}  // namespace

std::vector<SDL_Rect> MergeRects(std::vector<SDL_Rect> rects, int maxRects, SDL_Rect target) {
  std::vector<SDL_Rect> out;
  out.reserve(rects.size());
  for (SDL_Rect r : rects) {
    SDL_Rect in;
    if (!Intersect(r, target, in)) continue;
    // A cheap first pass: fold into an earlier rectangle when that adds few pixels.
    bool folded = false;
    for (auto& o : out)
      if (Waste(o, in) <= std::max<long long>(256, Area(in) / 4)) {
        o = Union(o, in);
        folded = true;
        break;
      }
    if (!folded) out.push_back(in);
  }
  // Scattered specks (particles all over the screen) are not worth sorting out one by one.
  if (out.size() > 48) {
    SDL_Rect all = out.front();
    for (const auto& o : out) all = Union(all, o);
    return {all};
  }
  for (bool joined = true; joined && !out.empty();) {
    joined = false;
    std::size_t bi = 0, bj = 0;
    long long best = -1;
    for (std::size_t i = 0; i < out.size(); ++i)
      for (std::size_t j = i + 1; j < out.size(); ++j) {
        long long w = Waste(out[i], out[j]);
        if (best < 0 || w < best) {
          best = w;
          bi = i;
          bj = j;
        }
      }
    if (best >= 0 && (best <= 0 || static_cast<int>(out.size()) > maxRects)) {
      out[bi] = Union(out[bi], out[bj]);
      out.erase(out.begin() + static_cast<long>(bj));
      joined = true;
    }
  }
  return out;
}

}  // namespace engine
