/*
 * Breaks text into lines for a box and finds the pixel size at which they fit. LayoutText asks
 * Fonts for a font, has Wrap split the text by measured width, and repeats with a smaller size
 * until the block fits or the minimum is reached. Wrap hands words that are too wide to BreakWord,
 * which uses the UTF-8 functions here to cut between code points and not inside one.
 * FitsComfortably runs the same layout with a raised minimum.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Fonts.h"

namespace engine {

std::vector<char32_t> DecodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 110 two bytes, 1110 three, 11110 four; 0 marks a byte that
    // cannot start a character. For C3 A9, C3 gives length 2 and the bits 3, and A9 adds 29 hex,
    // making U+00E9.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc >> 6) == 2;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a good character after a broken start survives: C3 41 gives
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::size_t CodePointCount(const std::string& text) { return DecodeUtf8(text).size(); }

std::string EncodeUtf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

namespace {

// A line's width in the font of one size, what the font lacks drawn by the fallback.
struct Measure {
  Fonts& fonts;
  bool bold;
  int size;
};

int Width(const Measure& font, const std::string& s) { return font.fonts.Width(font.bold, font.size, s); }

// Breaks one word that is wider than the box between its characters.
void BreakWord(const Measure& font, const std::string& word, int maxWidth, std::vector<std::string>& lines,
               std::string& current) {
  for (char32_t cp : DecodeUtf8(word)) {
    std::string next = current + EncodeUtf8(cp);
    // The test for an empty line lets a character wider than the box stand alone instead of
    // pushing empty lines. What remains in current is not pushed, so the next word can follow it
    // on the same line.
    if (!current.empty() && Width(font, next) > maxWidth) {
      lines.push_back(current);
      current = EncodeUtf8(cp);
    } else {
      current = std::move(next);
    }
  }
}

// Each newline ends a paragraph and an empty one still yields a line: "" gives one line, "a\n"
// gives two.
std::vector<std::string> Wrap(const Measure& font, const std::string& text, int maxWidth, bool wrap) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!wrap) {
      lines.push_back(paragraph);
    } else {
      std::string current;
      std::size_t p = 0;
      // Reaching p == size handles a trailing space as one last empty word. Spaces at the start of
      // a line vanish, since an empty current takes the word alone, while double spaces inside a
      // line stay.
      while (p <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', p);
        std::string word = paragraph.substr(p, space == std::string::npos ? std::string::npos : space - p);
        std::string candidate = current.empty() ? word : current + " " + word;
        // The joined text is measured whole. If "one two" takes 90 of 100 pixels and "one two
        // three" 150, the first is pushed and "three" starts the next line.
        if (Width(font, candidate) <= maxWidth) {
          current = std::move(candidate);
        } else {
          if (!current.empty()) lines.push_back(current);
          current.clear();
          if (Width(font, word) > maxWidth) BreakWord(font, word, maxWidth, lines, current);
          else current = word;
        }
        if (space == std::string::npos) break;
        p = space + 1;
      }
      lines.push_back(current);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

TextLines LayoutText(Fonts& fonts, const std::string& text, const TextStyle& style, float pixelsPerUnit, int boxWidth,
                     int boxHeight) {
  int size = std::max(1, static_cast<int>(std::lround(style.size * pixelsPerUnit)));
  // Without a minimum it equals size, so the loop below runs once and nothing shrinks.
  int minSize = style.minSize > 0 ? std::max(1, static_cast<int>(std::lround(style.minSize * pixelsPerUnit))) : size;
  TextLines out;
  for (;;) {
    TTF_Font* font = fonts.Get(style.bold, size);
    if (!font) return out;
    out.pixelSize = size;
    out.lineHeight = static_cast<int>(std::ceil(TTF_FontHeight(font) * style.lineSpacing));
    Measure measure{fonts, style.bold, size};
    out.lines = Wrap(measure, text, std::max(1, boxWidth), style.wrap);
    out.width = 0;
    for (auto& line : out.lines) out.width = std::max(out.width, Width(measure, line));
    out.height = out.lineHeight * static_cast<int>(out.lines.size());
    out.fits = out.height <= boxHeight && out.width <= boxWidth;
    // The result at the minimum is returned even if it does not fit, with fits false. Otherwise
    // size drops on each pass, so the loop ends. At size 40 and height 250 for a box of 100, the
    // next size is 30, as 250 is over 200; at height 180 it would be 39.
    if (out.fits || size <= minSize) return out;
    // Shrink quickly while far too big, then one pixel at a time.
    size = std::max(minSize, out.height > 2 * boxHeight ? size * 3 / 4 : size - 1);
  }
}

bool FitsComfortably(Fonts& fonts, const std::string& text, const TextStyle& style, int boxWidth, int boxHeight) {
  TextStyle s = style;
  // Replaces the style's own minimum: size 32 gives 25.6, rounded up to 26.
  s.minSize = std::ceil(style.size * kComfortableShare);
  TextLines lines = LayoutText(fonts, text, s, 1.0f, boxWidth, boxHeight);
  // Without a font, fits keeps its default of true but pixelSize stays 0, so the second test turns
  // that case down.
  return lines.fits && lines.pixelSize >= s.minSize;
}

}  // namespace engine
