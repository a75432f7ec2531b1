#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// DejaVu Sans, regular and bold, opened once per pixel size.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  TTF_Font* Get(bool bold, int pixelSize);
  // Closes every open size (each holds a face and its glyph caches); they open again when asked for.
  void CloseAll();
  bool Available() const { return !regular_.empty(); }
  // Where the font files are looked for; the first folder that has them wins.
  static std::string FindFont(const std::string& file);

 private:
  std::string regular_, bold_;
  std::map<std::pair<bool, int>, TTF_Font*> open_;
};

}  // namespace engine
