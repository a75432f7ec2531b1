/*
 * Measures and draws single lines of text with SDL_ttf, sharing each line out between a DejaVu
 * font and a colour emoji font. Width and RenderLine take the same path: Get opens or finds the
 * font for a weight and size, Runs cuts the line where the font changes, and FallbackSize scales
 * the emoji runs. Opened fonts belong to this object and are kept until CloseAll, so a pointer
 * from Get must not be used after that call.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

namespace engine {

std::string Fonts::FindFont(const std::string& file) {
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                          "/usr/local/share/fonts"}) {
    std::filesystem::path p = std::filesystem::path(dir) / file;
    std::error_code ec;
    // With the error code, a folder that cannot be read counts as a miss instead of throwing.
    if (std::filesystem::exists(p, ec)) return p.string();
  }
  return {};
}

namespace {

// Noto Color Emoji has one bitmap size; SDL_ttf picks it for any size asked.
constexpr int kFallbackSize = 109;

// Characters that belong to the emoji before them: the joiner, variation selectors, skin tones, tags.
bool JoinsEmoji(char32_t cp) {
  return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

std::string FindFallback() {
  for (const char* p : {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "/usr/share/fonts/noto/NotoColorEmoji.ttf",
                        "/usr/local/share/fonts/NotoColorEmoji.ttf"}) {
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return {};
}

}  // namespace

Fonts::Fonts()
    : regular_(FindFont("DejaVuSans.ttf")), bold_(FindFont("DejaVuSans-Bold.ttf")), fallbackFile_(FindFallback()) {
  // A missing bold file only costs the weight, but without the regular file Get returns null for
  // both weights.
  if (bold_.empty()) bold_ = regular_;
  if (regular_.empty()) Log::Error("The DejaVu fonts are missing: texts cannot be drawn (install fonts-dejavu-core)");
}

Fonts::~Fonts() { CloseAll(); }

void Fonts::CloseAll() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  open_.clear();
  if (fallback_) TTF_CloseFont(fallback_);
  fallback_ = nullptr;
  // Lets the next Fallback call try the file again.
  fallbackTried_ = false;
}

TTF_Font* Fonts::Fallback() {
  // The flag, not the pointer, is tested, so a missing or broken emoji font is looked for and
  // logged once rather than at every line.
  if (fallbackTried_) return fallback_;
  fallbackTried_ = true;
  if (fallbackFile_.empty()) {
    Log::Info("No emoji font (fonts-noto-color-emoji): emoji show as DejaVu draws them");
    return nullptr;
  }
  fallback_ = TTF_OpenFont(fallbackFile_.c_str(), kFallbackSize);
  if (!fallback_) Log::Warn(std::string("The emoji font cannot be opened: ") + TTF_GetError());
  return fallback_;
}

std::vector<Fonts::Run> Fonts::Runs(TTF_Font* font, const std::string& line) {
  TTF_Font* fallback = Fallback();
  if (!fallback) return {{line, false}};
  std::vector<Run> runs;
  for (char32_t cp : DecodeUtf8(line)) {
    // A joining character stays in the run of the emoji before it, so SDL_ttf gets the whole
    // sequence in one string; after DejaVu text, or first in the line, it goes to DejaVu. If only
    // the fallback has the emoji, "a", emoji, skin tone, "b" gives three runs.
    bool inFallback = !runs.empty() && runs.back().fallback && JoinsEmoji(cp);
    if (!inFallback && !JoinsEmoji(cp))
      inFallback = !TTF_GlyphIsProvided32(font, cp) && TTF_GlyphIsProvided32(fallback, cp);
    if (runs.empty() || runs.back().fallback != inFallback) runs.push_back({"", inFallback});
    runs.back().text += EncodeUtf8(cp);
  }
  return runs;
}

void Fonts::FallbackSize(TTF_Font* font, const std::string& run, int& w, int& h) {
  int fw = 0, fh = 0;
  TTF_SizeUTF8(Fallback(), run.c_str(), &fw, &fh);
  // Nine tenths of the line's height, with the width in proportion: a 272 × 128 run beside a font
  // 20 high becomes 38 × 18.
  h = std::max(1, TTF_FontHeight(font) * 9 / 10);
  w = fh > 0 ? fw * h / fh : 0;
}

int Fonts::Width(bool bold, int pixelSize, const std::string& line) {
  TTF_Font* font = Get(bold, pixelSize);
  if (!font || line.empty()) return 0;
  int total = 0;
  for (const Run& r : Runs(font, line)) {
    int w = 0, h = 0;
    if (r.fallback) FallbackSize(font, r.text, w, h);
    else TTF_SizeUTF8(font, r.text.c_str(), &w, &h);
    total += w;
  }
  return total;
}

SDL_Surface* Fonts::RenderLine(bool bold, int pixelSize, const std::string& line, SDL_Color color, int outline) {
  TTF_Font* font = Get(bold, pixelSize);
  if (!font || line.empty()) return nullptr;
  std::vector<Run> runs = Runs(font, line);
  if (runs.size() == 1 && !runs[0].fallback) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), color);
    // The font is shared through open_, so an outline left on it would widen later measurements.
    TTF_SetFontOutline(font, 0);
    return s;
  }
  int width = Width(bold, pixelSize, line) + 2 * outline, height = TTF_FontHeight(font) + 2 * outline;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
  int x = 0;
  for (const Run& r : runs) {
    if (r.fallback) {
      int w = 0, h = 0;
      FallbackSize(font, r.text, w, h);
      if (outline == 0) {
        SDL_Color white{255, 255, 255, color.a};
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(Fallback(), r.text.c_str(), white)) {
          SDL_Rect dst{x + outline, outline + (TTF_FontHeight(font) - h) / 2, w, h};
          // Copies alpha as it is; blending onto the transparent canvas would darken soft edges.
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
          SDL_BlitScaled(s, nullptr, out, &dst);
          SDL_FreeSurface(s);
        }
      }
      x += w;
      continue;
    }
    TTF_SetFontOutline(font, outline);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, r.text.c_str(), color);
    TTF_SetFontOutline(font, 0);
    if (!s) continue;
    SDL_Rect dst{x, 0, s->w, s->h};
    // Blended, so that transparent margins do not erase what is already drawn.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(s, nullptr, out, &dst);
    // The outline's room on both sides is taken back, to advance as Width measured: 54 pixels with
    // an outline of 2 advance 50.
    x += s->w - 2 * outline;
    SDL_FreeSurface(s);
  }
  return out;
}

TTF_Font* Fonts::Get(bool bold, int pixelSize) {
  if (regular_.empty()) return nullptr;
  pixelSize = std::max(1, pixelSize);
  auto key = std::make_pair(bold, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
  if (!font) Log::Error(std::string("A font cannot be opened: ") + TTF_GetError());
  else TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so that size is not retried or logged again until
  // CloseAll.
  open_[key] = font;
  return font;
}

}  // namespace engine
