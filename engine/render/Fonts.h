#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;
struct SDL_Color;

namespace engine {

// DejaVu Sans, regular and bold, opened once per pixel size; what DejaVu lacks (emoji) comes from Noto
// Color Emoji (fonts-noto-color-emoji) in its colours, scaled to the line.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  TTF_Font* Get(bool bold, int pixelSize);
  // A line's width in pixels, the fallback's characters included.
  int Width(bool bold, int pixelSize, const std::string& line);
  // One line drawn: runs of DejaVu and of the fallback side by side, `outline` pixels of outline round
  // DejaVu's (the fallback's colour glyphs keep their room but draw only without an outline). Null for
  // an empty line. The caller frees it.
  SDL_Surface* RenderLine(bool bold, int pixelSize, const std::string& line, SDL_Color color, int outline);
  bool HasFallback() { return Fallback() != nullptr; }
  // Closes every open size (each holds a face and its glyph caches); they open again when asked for.
  void CloseAll();
  bool Available() const { return !regular_.empty(); }
  // Where the font files are looked for; the first folder that has them wins.
  static std::string FindFont(const std::string& file);

 private:
  struct Run {
    std::string text;
    bool fallback;
  };
  TTF_Font* Fallback();
  std::vector<Run> Runs(TTF_Font* font, const std::string& line);
  // The fallback's run scaled to the line: its width and height in pixels.
  void FallbackSize(TTF_Font* font, const std::string& run, int& w, int& h);

  std::string regular_, bold_, fallbackFile_;
  TTF_Font* fallback_ = nullptr;
  bool fallbackTried_ = false;
  std::map<std::pair<bool, int>, TTF_Font*> open_;
};

}  // namespace engine
