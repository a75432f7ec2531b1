#include "engine/render/Sprite.h"

#include <map>
#include <optional>
#include <regex>

#include "engine/core/Numbers.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/platform/Images.h"

namespace engine {

namespace {

constexpr std::size_t kLargestFile = 4u << 20;  // the game's own pictures are far below
constexpr float kLargestSide = 4096;

bool LooksLikeSvg(const Bytes& b) {
  std::string head(b.begin(), b.begin() + static_cast<long>(std::min<std::size_t>(b.size(), 512)));
  return head.find("<svg") != std::string::npos;
}

// A side as the drawing gives it, read without exceptions: nothing for "." or "1e99" or "0".
std::optional<float> Side(const std::string& text) {
  auto v = Decimal(text);
  if (!v || !(*v > 0) || *v > kLargestSide) return std::nullopt;
  return static_cast<float>(*v);
}

Vec2 SvgSize(const Bytes& b) {
  std::string head(b.begin(), b.begin() + static_cast<long>(std::min<std::size_t>(b.size(), 2048)));
  static const std::regex w(R"(<svg[^>]*\swidth="([0-9.]+))"), h(R"(<svg[^>]*\sheight="([0-9.]+))");
  std::smatch mw, mh;
  if (std::regex_search(head, mw, w) && std::regex_search(head, mh, h))
    if (auto width = Side(mw[1].str()), height = Side(mh[1].str()); width && height) return {*width, *height};
  return {256, 256};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(Images& images, const std::string& path) {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  // Through the capped reader: a damaged install or another resource folder may hold anything there (a
  // pipe, a huge file). Links are followed, as installs use them.
  std::string problem;
  auto text = ReadFileCapped(path, kLargestFile, &problem, true);
  if (!text) {
    Log::Warn("The picture " + path + " cannot be read: " + problem);
    return nullptr;
  }
  Bytes bytes(text->begin(), text->end());
  auto sprite = std::make_shared<Sprite>();
  sprite->name = path;
  if (LooksLikeSvg(bytes)) {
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
