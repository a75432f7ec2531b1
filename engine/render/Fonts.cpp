/*
 * Finds the regular and bold font files once, at construction, and opens them on demand, one
 * handle per weight and pixel size. Handles stay in open_ and belong to this class, so one taken
 * from Get is dangling after CloseAll and has to be asked for again.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

std::string Fonts::FindFont(const std::string& file) {
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                          "/usr/local/share/fonts"}) {
    std::filesystem::path p = std::filesystem::path(dir) / file;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p.string();
  }
  return {};
}

Fonts::Fonts() : regular_(FindFont("DejaVuSans.ttf")), bold_(FindFont("DejaVuSans-Bold.ttf")) {
  if (bold_.empty()) bold_ = regular_;
  if (regular_.empty()) Log::Error("The DejaVu fonts are missing: texts cannot be drawn (install fonts-dejavu-core)");
}

Fonts::~Fonts() { CloseAll(); }

void Fonts::CloseAll() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  open_.clear();
}

TTF_Font* Fonts::Get(bool bold, int pixelSize) {
  if (regular_.empty()) return nullptr;
  pixelSize = std::max(1, pixelSize);
  auto key = std::make_pair(bold, pixelSize);
  // A size that failed to open is kept as null, so later calls return null at once, without
  // another try or log line, until CloseAll empties the map.
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
  if (!font) Log::Error(std::string("A font cannot be opened: ") + TTF_GetError());
  else TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_[key] = font;
  return font;
}

}  // namespace engine
