/*
 * Loads a picture once per path and shares it through a static map, which has no lock, so calls
 * must not overlap between threads. SVG files stay as bytes with a natural size, while others are
 * decoded at once. Failures are not stored, so a later call tries the file again.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "engine/core/Log.h"
#include "engine/platform/Images.h"

namespace engine {

namespace {

bool LooksLikeSvg(const Bytes& b) {
  std::string head(b.begin(), b.begin() + static_cast<long>(std::min<std::size_t>(b.size(), 512)));
  return head.find("<svg") != std::string::npos;
}

Vec2 SvgSize(const Bytes& b) {
  std::string head(b.begin(), b.begin() + static_cast<long>(std::min<std::size_t>(b.size(), 2048)));
  // The white space before each name keeps stroke-width from matching. Units are ignored, so a
  // width of "10mm" gives 10.
  static const std::regex w(R"(<svg[^>]*\swidth="([0-9.]+))"), h(R"(<svg[^>]*\sheight="([0-9.]+))");
  std::smatch mw, mh;
  if (std::regex_search(head, mw, w) && std::regex_search(head, mh, h))
    return {std::stof(mw[1].str()), std::stof(mh[1].str())};
  return {256, 256};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(Images& images, const std::string& path) {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warn("The picture " + path + " is missing");
    return nullptr;
  }
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto sprite = std::make_shared<Sprite>();
  sprite->name = path;
  if (LooksLikeSvg(bytes)) {
    // Must come before the move below, which empties the bytes.
    sprite->size = SvgSize(bytes);
    sprite->svg = std::move(bytes);
  } else {
    sprite->picture = images.Decode(bytes, 4096);
    if (!sprite->picture) return nullptr;
    sprite->size = {static_cast<float>(sprite->picture->width), static_cast<float>(sprite->picture->height)};
  }
  cache[path] = sprite;
  return sprite;
}

}  // namespace engine
